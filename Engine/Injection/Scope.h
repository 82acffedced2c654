#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The component that owns a scene's services. They are built when it is created and end when it is destroyed.
class Scope : public Component {
public:
    /// Throws if the scope could not be built.
    Container& Services();

protected:
    /// A subclass with fields of its own calls these as well.
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    friend class Scopes;

    virtual void Configure(ContainerBuilder& builder) = 0;
    void OnStart() override;
    void OnDestroy() override;

    /// The class name of the scope whose services this one also sees.
    std::string parent;
    /// Components that receive services without being one.
    RefList<IInjected> injected;

    std::unique_ptr<Container> _container;
    bool _entered = false;
};

/// The scopes that are alive, oldest first.
class Scopes : public Ambient<Scopes> {
public:
    void Add(Scope& scope);
    /// Throws if no scope of that class is alive.
    Scope& Named(std::string_view className) const;
    /// The youngest scope: the scene's, if it has one.
    Scope& Innermost() const;
    void TickEntryPoints();

private:
    RefList<Scope> _scopes;
};

} // namespace Engine
