#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

class PhysicsWorld;

/// Keeps track of what overlaps the colliders that somebody listens to, and tells the listeners.
/// Two colliders that both rest are never compared again.
class Triggers {
public:
    /// Watches the collider if its object has a listener.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteChange(Collider& collider);
    void Step(PhysicsWorld& world);

private:
    enum class Change { Begin, EachStep, End };

    struct Watch {
        Ref<Collider> collider;
        std::vector<Ref<Collider>> inside;
    };

    struct Report {
        Ref<Collider> watched;
        Ref<Collider> other;
        Change change;
    };

    static bool Concerns(const Collider& watched, const Collider& other);
    static bool AreOverlapping(const Collider& a, const Collider& b);

    void FindAll(PhysicsWorld& world, const Collider& watched);
    void FindChanged(const Watch& watch);
    void Deliver(const Report& report);

    std::vector<Watch> _watches;
    std::vector<Ref<Collider>> _changed;

    // Kept between steps for their memory.
    std::vector<const Solid*> _candidates;
    std::vector<Collider*> _found;
    std::vector<Report> _reports;
};

} // namespace Engine
