#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Input/ActionMap.h"

#include <algorithm>
#include <list>

namespace CodeBase::Input {

/// One map of the table with its callback receivers. A receiver is an `Engine::Owner` that implements `Receiver`;
/// its method for an action hears that action's started, performed and canceled phases.
template <class Receiver>
class ActionSet {
public:
    ActionSet(const ActionSet&) = delete;
    ActionSet& operator=(const ActionSet&) = delete;

    Engine::ActionMap& Get() const { return _map; }
    void Enable() { _map.Enable(); }
    void Disable() { _map.Disable(); }
    bool Enabled() const { return _map.IsEnabled(); }

    /// A receiver is added once, however often it is given.
    void AddCallbacks(Receiver& receiver)
    {
        if (std::ranges::any_of(_registrations, [&](const Registration& other) { return other.receiver == &receiver; }))
            return;
        Registration& registration = _registrations.emplace_back();
        registration.receiver = receiver;
        for (const auto& [action, method] : _routes) {
            const auto forward = [&registration, method](const Engine::InputAction& source) {
                if (Receiver* target = registration.receiver.Get())
                    (target->*method)(source);
            };
            for (auto* phase : {&action->OnStarted, &action->OnPerformed, &action->OnCanceled})
                phase->Subscribe(&registration, forward);
        }
    }

    void RemoveCallbacks(Receiver& receiver)
    {
        _registrations.remove_if([&](const Registration& other) { return other.receiver == &receiver; });
    }

    /// Makes `receiver` the only one.
    void SetCallbacks(Receiver& receiver)
    {
        UnregisterCallbacks();
        AddCallbacks(receiver);
    }

    void UnregisterCallbacks() { _registrations.clear(); }

protected:
    using Method = void (Receiver::*)(const Engine::InputAction&);

    explicit ActionSet(Engine::ActionMap& map) : _map(map) {}

    /// Throws if the map has no action of that name.
    Engine::InputAction& Route(std::string_view name, Method method)
    {
        return *_routes.emplace_back(&_map.Action(name), method).first;
    }

private:
    /// Owns one receiver's subscriptions.
    struct Registration : Engine::Owner {
        Engine::Ref<Receiver> receiver;
    };

    Engine::ActionMap& _map;
    std::vector<std::pair<Engine::InputAction*, Method>> _routes;
    std::list<Registration> _registrations;
};

} // namespace CodeBase::Input
