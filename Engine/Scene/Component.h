#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Engine/Scene/References.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// Behaviour on a scene object. Override the callbacks that you need; the others cost nothing.
class Component : public DataObject {
public:
    SceneObject& Object() const { return *_object; }

    /// What its data calls it: "AudioSource", or "AudioSource#loud".
    const std::string& Label() const { return _label; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy: between `OnSwitchedOn` and `OnSwitchedOff`.
    bool IsRunning() const { return _running; }

    /// Stops every `Routine` of this component.
    void StopRoutines() { _routines.Renew(); }
    /// What a `Routine` started now belongs to.
    Lifetime RoutineLife() const;

    /// An operation that `Describe` declares, or "SetEnabled"; empty if there is none of that name.
    Operation FindOperation(std::string_view name);
    /// Calls an operation by its name after some seconds of game time.
    Task<> CallLater(std::string name, float seconds);

private:
    friend class SceneBuilder;
    friend class SceneObject;
    friend class World;

    enum Hook : std::uint8_t { Update = 1, AfterUpdates = 2, PhysicsStep = 4, Moved = 8 };

    /// Once, when the object enters the world, active or not. All fields of the whole file are set by then, but
    /// components later in the file have not had their own `OnCreate`.
    virtual void OnCreate() {}
    /// Each time it starts running: enabled, on an object that is active in the hierarchy.
    virtual void OnSwitchedOn() {}
    /// Once, at the start of the first frame in which it is running.
    virtual void OnStart() {}
    virtual void OnUpdate() { Decline(Update); }
    virtual void OnAfterUpdates() { Decline(AfterUpdates); }
    virtual void OnPhysicsStep() { Decline(PhysicsStep); }
    /// The world pose has changed since it was last read. Only take note here, and read the pose later.
    virtual void OnMoved() { Decline(Moved); }
    virtual void OnLayerChanged() {}
    /// Each time it stops running.
    virtual void OnSwitchedOff() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Under `--debug-draw`, once a frame: add outlines and lines through `DebugDrawing`.
    virtual void OnDrawDebug() {}

    // A callback that is not overridden says so the first time, and is never called again.
    void Decline(Hook hook) { _declined |= hook; }
    bool Wants(Hook hook) const { return !(_declined & hook); }

    void Create();
    void UpdateRunning();
    void Dismantle();

    SceneObject* _object = nullptr;
    std::string _label;
    LifetimeSource _routines;
    std::uint8_t _declined = 0;
    std::uint8_t _listed = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
};

/// A frame routine: a task, and a method of a component, that also stops when the component's object is switched
/// off. Calling the method starts it.
class Routine : public Task<> {
public:
    struct promise_type : Task<>::promise_type {
        template <class... Args>
        explicit promise_type(Component& self, Args&...)
        {
            state->BelongTo(self.RoutineLife());
        }

        Routine get_return_object()
        {
            state->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
            return Routine(state);
        }
    };

private:
    using Task<>::Task;
};

} // namespace Engine
