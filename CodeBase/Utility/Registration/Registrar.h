#pragma once

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Scene/Component.h"

namespace CodeBase::Utility {

/// Puts one feature's registrations into a scope.
class IRegistrar {
public:
    virtual ~IRegistrar() = default;
    virtual void Register(Engine::ContainerBuilder& builder) = 0;
};

/// A registrar that stands in the scene, where it collects its feature's objects.
class Registrar : public Engine::Component, public IRegistrar {};

namespace RegistrarExtensions {

inline void Install(Engine::ContainerBuilder& builder, IRegistrar& registrar)
{
    registrar.Register(builder);
}

template <std::derived_from<IRegistrar> T>
void Install(Engine::ContainerBuilder& builder)
{
    T registrar;
    Install(builder, registrar);
}

} // namespace RegistrarExtensions
} // namespace CodeBase::Utility
