#pragma once

#include "Engine/Core/Lifetime.h"

#include <cstddef>
#include <functional>
#include <type_traits>

namespace Engine {

template <class Signature>
class Callback;

/// A stored call that is dropped when its owner ends. Calling an empty one does nothing and gives a default result.
/// The target is a method of the owner or any function; it takes all of the arguments or none of them.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Target>
    Callback(T* owner, Target target) : _life(owner->Life())
    {
        _call = [=]([[maybe_unused]] Args... args) -> Result {
            if constexpr (!std::is_member_function_pointer_v<Target>) {
                if constexpr (std::is_invocable_v<Target, Args...>)
                    return static_cast<Result>(target(std::forward<Args>(args)...));
                else
                    return static_cast<Result>(target());
            } else if constexpr (std::is_invocable_v<Target, T*, Args...>) {
                return static_cast<Result>((owner->*target)(std::forward<Args>(args)...));
            } else {
                return static_cast<Result>((owner->*target)());
            }
        };
    }

    explicit operator bool() const { return _life.IsAlive(); }
    bool BelongsTo(const Owner& owner) const { return _life == owner.Life(); }

    Result operator()(Args... args) const
    {
        if (!*this)
            return Result();
        // The target may replace this very callback.
        const auto call = _call;
        return call(std::forward<Args>(args)...);
    }

private:
    template <class...>
    friend class Event;

    Lifetime _life;
    std::function<Result(Args...)> _call;
};

} // namespace Engine
