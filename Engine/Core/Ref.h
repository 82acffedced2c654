/*
 * Pairs a plain pointer with the lifetime of the object behind it, and checks that lifetime before
 * handing the pointer out. A `Ref` does not own its target or keep it alive.
 */
#pragma once

#include "Engine/Core/Lifetime.h"

#include <concepts>
#include <cstddef>
#include <type_traits>

namespace Engine {

[[noreturn]] void ThrowEmptyRef();

/// Points at an `Owner` (directly or through one of its interfaces) and reads as empty once that has ended.
/// Following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _life(target ? LifeOf(*target) : Lifetime())
    {
    }

    template <class U>
        requires std::is_polymorphic_v<U> && std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target)
    {
    }

    // Goes through `Get`, so a reference whose target has ended converts to an empty one.
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get())
    {
    }

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _life.IsAlive(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!_life.IsAlive())
            ThrowEmptyRef();
        return *_target;
    }

    // Two references whose targets have ended compare equal, as both read as null.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class U>
    static Lifetime LifeOf(const U& target)
    {
        // An interface need not derive from `Owner`, so the owner is looked up in the whole object
        // at run time; the cast throws if there is none.
        if constexpr (std::derived_from<U, Owner>)
            return target.Life();
        else
            return dynamic_cast<const Owner&>(target).Life();
    }

    // Keeps its old address after the target has ended, so read it only after checking `_life`.
    T* _target = nullptr;
    Lifetime _life;
};

} // namespace Engine
