/*
 * Ties a container of services to the life of a scene component. OnCreate configures and builds
 * it, OnStart starts its entry point if it has one, and OnDestroy ends the services. A scope joins
 * the shared list only after its build has succeeded, so one that threw can be neither ticked nor
 * found as a parent.
 */
#include "Engine/Injection/Scope.h"

#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"

namespace Engine {
namespace {

bool IsKindOfScope(std::string_view className)
{
    // Makes a temporary object just to test its type. The cast gives null for another kind of
    // component.
    return dynamic_cast<Scope*>(TypeCatalog::Current().Create(className).get()) != nullptr;
}

} // namespace

Container& Scope::Services()
{
    if (!_container)
        throw std::runtime_error(fmt::format("the scope of {} was not built", Object().Path()));
    return *_container;
}

void Scope::Describe(Fields& fields)
{
    fields.Optional("parent", parent)
        .About("the class name of a scope that is alive when this one is created, such as one in the start-up scene; "
               "a scene whose scope cannot find it is not loaded")
        .Rule("parent", "names no kind of scope", [this] { return parent.empty() || IsKindOfScope(parent); })
        .Optional("injected", injected);
}

void Scope::OnCreate()
{
    // A missing parent throws here, before anything is configured.
    auto container =
        std::make_unique<Container>(parent.empty() ? nullptr : &Scopes::Current().Named(parent).Services());
    ContainerBuilder builder(*container);
    Configure(builder);
    builder.RegisterList(injected);

    // Kept even if building fails half-way: a component may already hold one of its services.
    _container = std::move(container);
    _container->Build();
    Scopes::Current().Add(*this);
}

void Scope::OnStart()
{
    // There is no container if OnCreate threw early, and a scope may register no entry point.
    _entered = _container && _container->EntryPoint();
    if (_entered)
        _container->EntryPoint()->Start();
}

void Scope::OnDestroy()
{
    _entered = false;
    if (_container)
        _container->End();
}

void Scopes::Add(Scope& scope)
{
    std::erase(_scopes, nullptr);
    _scopes.emplace_back(&scope);
}

Scope& Scopes::Named(std::string_view className) const
{
    for (const Ref<Scope>& entry : _scopes) {
        // Compares the object's exact class, so a scope is not found under the name of its base
        // class.
        if (Scope* scope = entry.Get(); scope && TypeName(typeid(*scope)) == className)
            return *scope;
    }
    throw std::runtime_error(fmt::format("the parent scope {} does not exist", className));
}

Scope& Scopes::Innermost() const
{
    for (auto scope = _scopes.rbegin(); scope != _scopes.rend(); ++scope) {
        if (*scope)
            return **scope;
    }
    throw std::runtime_error("no scope exists");
}

void Scopes::TickEntryPoints()
{
    // By index, because a scope added during a tick could reallocate the list and invalidate
    // iterators.
    for (std::size_t index = 0; index < _scopes.size(); ++index) {
        if (Scope* scope = _scopes[index].Get(); scope && scope->_entered)
            Guarded([scope] { scope->_container->EntryPoint()->Tick(); });
    }
}

} // namespace Engine
