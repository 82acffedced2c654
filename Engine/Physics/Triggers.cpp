/*
 * Compares what overlaps each watched collider now with what did at the last step, and turns the
 * difference into begin, each-step and end reports. Step gathers the reports for all watches and
 * only then hands them to Deliver, because listeners may add or remove colliders meanwhile.
 * NoteChange decides how much is compared: a watched collider that changed is searched around
 * afresh, a resting one is tested only against those that changed.
 */
#include "Engine/Physics/Triggers.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/ITriggerListener.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>

namespace Engine {
namespace {

template <class List>
bool Holds(const List& list, const Collider* collider)
{
    return std::find(list.begin(), list.end(), collider) != list.end();
}

bool Meet(const Solid& a, const Solid& b)
{
    return Touch(a.Extent(), b.Extent()) && Overlap(a.Shape(), b.Shape());
}

} // namespace

void Triggers::Add(Collider& collider)
{
    if (collider.Object().Get<ITriggerListener>())
        _watches.push_back({collider, {}});
}

void Triggers::Remove(Collider& collider)
{
    // Listeners may switch further colliders off, so the lists are read to the end before any is told.
    std::vector<Report> ends;
    for (const Watch& watch : _watches) {
        for (const Ref<Collider>& other : watch.inside) {
            if (watch.collider == &collider || other == &collider)
                ends.push_back({watch.collider, other, Change::End});
        }
    }
    for (const Report& end : ends)
        Deliver(end);
    // Erased only after the ends are delivered, since Deliver looks the watch up, and searched for
    // here because listeners may have altered the list.
    if (const auto watch = std::ranges::find(_watches, Ref<Collider>(collider), &Watch::collider);
        watch != _watches.end())
        _watches.erase(watch);
}

void Triggers::NoteChange(Collider& collider)
{
    // The flag lets a collider into the list once, however often it changes within a step; a
    // second entry could be reported twice.
    if (!std::exchange(collider._changedSinceStep, true))
        _changed.emplace_back(collider);
}

void Triggers::Step(PhysicsWorld& world)
{
    _reports.clear();
    for (const Watch& watch : _watches) {
        _found.clear();
        if (!watch.collider->_changedSinceStep)
            FindChanged(watch);
        else if (watch.collider->_tree)
            FindAll(world, *watch.collider);

        for (const Ref<Collider>& other : watch.inside) {
            if (!Holds(_found, other.Get()))
                _reports.push_back({watch.collider, other, Change::End});
        }
        // Something that enters at step 5 and is gone at step 8 gets Begin at 5, EachStep at 6 and
        // 7, and End at 8.
        for (Collider* other : _found)
            _reports.push_back({watch.collider, other, Holds(watch.inside, other) ? Change::EachStep : Change::Begin});
    }

    // The flags are reset before any listener runs, so a change that a listener makes counts for
    // the next step.
    for (const Ref<Collider>& collider : _changed) {
        if (collider)
            collider->_changedSinceStep = false;
    }
    _changed.clear();
    for (const Report& report : _reports)
        Deliver(report);
}

bool Triggers::Concerns(const Collider& watched, const Collider& other)
{
    return other._tree && (watched.isTrigger || other.isTrigger) && watched.notices.Contains(other.Object().Layer()) &&
           &watched.Object() != &other.Object();
}

bool Triggers::AreOverlapping(const Collider& a, const Collider& b)
{
    return Touch(a._extent, b._extent) && std::ranges::any_of(a._solids, [&](const Solid& mine) {
               return std::ranges::any_of(b._solids, [&](const Solid& theirs) { return Meet(mine, theirs); });
           });
}

void Triggers::FindAll(PhysicsWorld& world, const Collider& watched)
{
    _candidates.clear();
    world._volumes.Collect(watched._extent, watched.notices, _candidates);
    if (watched.isTrigger)
        world._obstacles.Collect(watched._extent, watched.notices, _candidates);

    for (const Solid* candidate : _candidates) {
        Collider& other = candidate->Owner();
        const auto meets = [&](const Solid& mine) { return Meet(mine, *candidate); };
        // A collider of several solids can turn up once for each of them, but must be listed once.
        if (Concerns(watched, other) && !Holds(_found, &other) && std::ranges::any_of(watched._solids, meets))
            _found.push_back(&other);
    }
}

void Triggers::FindChanged(const Watch& watch)
{
    const Collider& watched = *watch.collider;
    for (const Ref<Collider>& other : watch.inside) {
        // Neither of the two has changed, so the overlap is taken to hold without a test. Changed
        // ones are left to the second loop, so none is found twice.
        if (other && !other->_changedSinceStep)
            _found.push_back(other.Get());
    }
    for (const Ref<Collider>& other : _changed) {
        if (other && Concerns(watched, *other) && AreOverlapping(watched, *other))
            _found.push_back(other.Get());
    }
}

void Triggers::Deliver(const Report& report)
{
    // An earlier listener may have switched off or destroyed either of the two.
    const auto watch = std::ranges::find(_watches, report.watched, &Watch::collider);
    Collider* other = report.other.Get();
    if (watch == _watches.end() || !report.watched || !other)
        return;
    if (report.change == Change::Begin && other->IsRunning())
        watch->inside.emplace_back(other);
    // Drops a Begin whose collider is no longer running, and an EachStep or End for a pair that an
    // earlier listener has already ended.
    if (!Holds(watch->inside, other))
        return;
    // Erased before the listeners hear of it, so that a removal made by one of them does not
    // report the same end again.
    if (report.change == Change::End)
        std::erase(watch->inside, other);

    const auto& components = report.watched->Object().Components();
    for (std::size_t index = 0; index < components.size(); ++index) {
        auto* listener = dynamic_cast<ITriggerListener*>(components[index].get());
        if (!listener || !components[index]->IsRunning())
            continue;
        Guarded([&] {
            switch (report.change) {
            case Change::Begin:
                return listener->OnOverlapBegin(*other);
            case Change::EachStep:
                return listener->OnOverlapEachStep(*other);
            case Change::End:
                return listener->OnOverlapEnd(*other);
            }
        });
    }
}

} // namespace Engine
