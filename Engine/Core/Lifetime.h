#pragma once

#include <utility>

namespace Engine {

/// Tells whether something still lives, and may outlast it. A default one has already ended.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : Lifetime(other._cell) {}
    Lifetime(Lifetime&& other) noexcept : _cell(std::exchange(other._cell, nullptr)) {}

    Lifetime& operator=(Lifetime other) noexcept
    {
        std::swap(_cell, other._cell);
        return *this;
    }

    ~Lifetime()
    {
        if (_cell && --_cell->watchers == 0)
            delete _cell;
    }

    bool IsAlive() const { return _cell && _cell->alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class LifetimeSource;

    // Everything runs on one thread, so the count is a plain integer.
    struct Cell {
        int watchers = 0;
        bool alive = true;
    };

    explicit Lifetime(Cell* cell) : _cell(cell)
    {
        if (_cell)
            ++_cell->watchers;
    }

    Cell* _cell = nullptr;
};

/// Hands out lifetimes and ends them, at the latest when it is destroyed. A copy starts a life of its own.
class LifetimeSource {
public:
    LifetimeSource() = default;
    LifetimeSource(const LifetimeSource&) {}
    LifetimeSource& operator=(const LifetimeSource&) { return *this; }
    ~LifetimeSource() { End(); }

    Lifetime Watch() const
    {
        if (!_current._cell && !_ended)
            _current = Lifetime(new Lifetime::Cell);
        return _current;
    }

    bool HasEnded() const { return _ended; }

    void End()
    {
        Renew();
        _ended = true;
    }

    /// Ends the lifetimes handed out so far; later ones are alive again.
    void Renew()
    {
        if (_current._cell)
            _current._cell->alive = false;
        _current = {};
        _ended = false;
    }

private:
    mutable Lifetime _current;
    bool _ended = false;
};

/// Anything that subscriptions, stored callbacks, tasks and `Ref`s can be tied to: components, scene objects, assets
/// and services. They all end with it.
class Owner {
public:
    virtual ~Owner() = default;

    Lifetime Life() const { return _life.Watch(); }
    bool IsAlive() const { return !_life.HasEnded(); }

    /// For whoever holds the object and frees its memory later: the world or a scope.
    void EndLife() { _life.End(); }

private:
    LifetimeSource _life;
};

} // namespace Engine
