#pragma once

#include "CodeBase/Utility/Registration/Registrar.h"

namespace CodeBase::ObjectScattering {

class Room;

/// Adds the scene's rooms and the service that scatters items over them.
class ObjectScatteringRegistrar : public Utility::Registrar {
public:
    void Register(Engine::ContainerBuilder& builder) override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::RefList<Room> rooms;
};

} // namespace CodeBase::ObjectScattering
