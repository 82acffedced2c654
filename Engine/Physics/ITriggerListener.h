#pragma once

namespace Engine {

class Collider;

/// A component that hears of overlaps of its own object's colliders: what is inside its trigger volumes, and which
/// trigger volumes its other colliders are inside.
class ITriggerListener {
public:
    virtual void OnOverlapBegin(Collider& /*other*/) {}
    /// In every later physics step that finds `other` still inside.
    virtual void OnOverlapEachStep(Collider& /*other*/) {}
    /// Also, and then at once, when either collider is switched off or destroyed.
    virtual void OnOverlapEnd(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

} // namespace Engine
