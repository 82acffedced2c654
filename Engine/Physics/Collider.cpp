/*
 * Builds solids from the hulls of a derived class and places them in the world. Building happens
 * on the first Place and again after Reshape, while placing is redone from the object's matrix at
 * every Place, so Extent and ClosestPoint are current whenever they are asked. Changes of shape,
 * layer or position are passed on to the PhysicsWorld, and the bodies carried by a running
 * collider are told that they lost its support.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/RigidBody.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {
namespace {

constexpr Color ObstacleColor{0.4f, 1, 0.4f, 0.5f};
constexpr Color TriggerColor{1, 0.8f, 0.2f};

} // namespace

Bounds Collider::Extent()
{
    Place();
    return _extent;
}

Vec3 Collider::ClosestPoint(Vec3 point)
{
    Place();
    Contact closest{Infinity, point};
    for (const Solid& solid : _solids) {
        if (const Contact contact = Nearest({{&point, 1}}, solid.Shape()); contact.distance < closest.distance)
            closest = contact;
    }
    // A point inside or touching a solid is its own answer. Without any solids the starting value
    // stands, which is the point as well.
    return closest.distance > 0 ? closest.point : point;
}

void Collider::Describe(Fields& fields)
{
    fields.Optional("isTrigger", isTrigger).Optional("notices", notices);
}

void Collider::OnSwitchedOn()
{
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnSwitchedOff()
{
    DropCarried();
    PhysicsWorld::Current().Remove(*this);
}

void Collider::Reshape()
{
    PhysicsWorld::Current().Unlist(*this);
    // The hulls are made anew at the next Place, so several changes in a row can share one
    // rebuild.
    _isBuilt = false;
    if (IsRunning())
        OnMoved();
}

void Collider::OnMoved()
{
    DropCarried();
    PhysicsWorld::Current().NoteMove(*this);
}

void Collider::OnLayerChanged()
{
    PhysicsWorld::Current().Unlist(*this);
    OnMoved();
}

void Collider::OnDrawDebug()
{
    Place();
    for (const Solid& solid : _solids)
        solid.Draw(isTrigger ? TriggerColor : ObstacleColor);
}

void Collider::Place()
{
    if (!std::exchange(_isBuilt, true)) {
        _solids.clear();
        for (Hull& hull : Hulls()) {
            if (!hull.points.empty())
                _solids.emplace_back(*this, std::move(hull));
        }
    }

    const Mat4& toWorld = Object().WorldMatrix();
    const Mat4 toLocal = glm::affineInverse(toWorld);
    _extent = {};
    for (Solid& solid : _solids) {
        solid.Place(toWorld, toLocal);
        _extent.Include(solid.Extent());
    }
}

void Collider::DropCarried()
{
    for (const Ref<RigidBody>& body : _carried) {
        // A body may be gone by now, which leaves its reference empty.
        if (body)
            body->LoseSupport(*this);
    }
    _carried.clear();
}

} // namespace Engine
