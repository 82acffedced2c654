#pragma once

#include "CodeBase/Utility/Registration/Registrar.h"

namespace CodeBase::AnimalAI {

class PlayerSensor;

/// Adds the animals' sensors and their system to the scope.
class AnimalAiRegistrar : public Utility::Registrar {
public:
    void Register(Engine::ContainerBuilder& builder) override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::RefList<PlayerSensor> playerSensors;
};

} // namespace CodeBase::AnimalAI
