#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Counted.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace Engine {

/// What every event's subscriptions share: which method of which owner they call.
class Subscription : public Counted<Subscription> {
public:
    using MethodId = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Target>
    static MethodId IdOf(const Target& target)
    {
        MethodId id{};
        if constexpr (std::is_member_function_pointer_v<Target>) {
            static_assert(sizeof target <= sizeof id);
            std::memcpy(id.data(), &target, sizeof target);
        }
        return id;
    }

    MethodId method{};
};

/// A multicast event, raised by calling it. A raise calls the handlers that were subscribed when it began, in order.
/// A handler may subscribe, unsubscribe, raise again or destroy the event. A subscription ends with its owner.
template <class... Args>
class Event {
public:
    /// `target` is a method of `owner` or any function; it takes all of the event's arguments or none.
    template <class T, class Target>
    void Subscribe(T* owner, Target target)
    {
        Handler handler;
        handler.method = Subscription::IdOf(target);
        handler.callback = Callback<void(Args...)>(owner, std::move(target));
        Edit().push_back(std::move(handler));
    }

    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Owner* owner, Method method)
    {
        std::erase_if(Edit(), [&](const Handler& handler) {
            return handler.callback.BelongsTo(*owner) && handler.method == Subscription::IdOf(method);
        });
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Owner* owner)
    {
        std::erase_if(Edit(), [&](const Handler& handler) { return handler.callback.BelongsTo(*owner); });
    }

    void operator()(Args... args) const
    {
        const auto handlers = _handlers;
        if (!handlers)
            return;
        for (const Handler& handler : *handlers) {
            if (handler.callback)
                handler.callback._call(args...);
        }
    }

private:
    struct Handler : Subscription {
        Callback<void(Args...)> callback;
    };
    using Handlers = std::vector<Handler>;

    // A raise shares the list instead of copying it, so the copy is made here, and only during a raise.
    Handlers& Edit()
    {
        if (_handlers.use_count() != 1)
            _handlers = _handlers ? std::make_shared<Handlers>(*_handlers) : std::make_shared<Handlers>();
        std::erase_if(*_handlers, [](const Handler& handler) { return !handler.callback; });
        return *_handlers;
    }

    std::shared_ptr<Handlers> _handlers;
};

} // namespace Engine
