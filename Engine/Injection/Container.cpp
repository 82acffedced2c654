/*
 * Creates a scope's services on demand, finds them by the pointer type of a role, and ends them in
 * reverse. Build and both lookups go through InstanceOf, which creates a service when it is first
 * asked for. Its constructor's parameters are resolved during that, so whatever it needs is
 * finished and recorded in _created before it.
 */
#include "Engine/Injection/Container.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"

#include <algorithm>

namespace Engine {

Container::~Container()
{
    End();
    // Backwards, so that a service is freed before the ones its constructor received.
    for (auto service = _created.rbegin(); service != _created.rend(); ++service)
        (*service)->storage.reset();
}

void Container::Build()
{
    for (Service& service : _services)
        InstanceOf(service);
    for (const Service& service : _services) {
        if (service.injected)
            service.injected->Inject(*this);
    }
    for (const Role& role : _roles) {
        if (role.type == typeid(IEntryPoint*))
            _entryPoint = static_cast<IEntryPoint*>(role.cast(role.service->instance));
    }
}

void Container::End()
{
    _entryPoint = nullptr;
    for (auto service = _created.rbegin(); service != _created.rend(); ++service) {
        // Taking the function out first makes a second End, such as the destructor's, pass over
        // this service.
        if (const auto end = std::exchange((*service)->end, nullptr))
            Guarded([&] { end((*service)->instance); });
    }
}

void* Container::ResolveOne(const std::type_info& type)
{
    for (auto role = _roles.rbegin(); role != _roles.rend(); ++role) {
        if (role->type == type)
            return role->cast(InstanceOf(*role->service));
    }
    if (_parent)
        return _parent->ResolveOne(type);

    std::string name = TypeName(type);
    name.pop_back(); // Roles are keyed by pointer types, which need no complete class.
    throw std::runtime_error(fmt::format("no scope registers {}", name));
}

std::vector<void*> Container::ResolveAll(const std::type_info& type)
{
    std::vector<void*> instances;
    for (const Role& role : _roles) {
        if (role.type == type)
            instances.push_back(role.cast(InstanceOf(*role.service)));
    }
    if (_parent)
        std::ranges::copy(_parent->ResolveAll(type), std::back_inserter(instances));
    return instances;
}

void* Container::InstanceOf(Service& service)
{
    // An instance registered ready-made also returns here, so it is not listed in _created and End
    // leaves it alone.
    if (service.instance)
        return service.instance;
    // If A needs B and B needs A, the second request for A finds the flag set but no instance yet.
    if (std::exchange(service.creating, true))
        throw std::runtime_error(fmt::format("{} depends on itself", TypeName(*service.type)));

    service.storage = service.create(*this);
    service.instance = service.storage.get();
    _created.push_back(&service);
    return service.instance;
}

} // namespace Engine
