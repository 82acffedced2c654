#pragma once

#include "CodeBase/Utility/Registration/Registrar.h"

namespace CodeBase::Ai {

class Brain;

/// Adds the scene's creatures and their system to the scope.
class AiRegistrar : public Utility::Registrar {
public:
    void Register(Engine::ContainerBuilder& builder) override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::RefList<Brain> brains;
};

} // namespace CodeBase::Ai
