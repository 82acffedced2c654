#pragma once

#include "Engine/Core/Lifetime.h"

namespace Engine {

/// Lets a wait be called off. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    /// Cancelled when `lifetime` ends.
    explicit CancellationToken(Lifetime lifetime) : _lifetime(std::move(lifetime)), _cancellable(true) {}

    bool IsCancelled() const { return _cancellable && !_lifetime.IsAlive(); }

private:
    Lifetime _lifetime;
    bool _cancellable = false;
};

/// Hands out tokens. Destroying it cancels them.
class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken(_source.Watch()); }
    /// Cancels the tokens handed out so far. The source can be used again.
    void Cancel() { _source.Renew(); }

    /// Cancels the earlier tokens and returns a fresh one.
    CancellationToken Restart()
    {
        Cancel();
        return Token();
    }

private:
    LifetimeSource _source;
};

} // namespace Engine
