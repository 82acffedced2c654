/*
 * Keeps the colliders sorted into trees by layer, with obstacles apart from trigger volumes, and
 * answers casts and region queries from the obstacles. Moves are only queued by NoteMove; CatchUp
 * places the queued colliders and updates their trees. A query therefore has to call CatchUp
 * before it reads a tree. Step lets the bodies fall first and then runs the triggers on the
 * resulting places.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Project.h"
#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/ShapeCollider.h"
#include "Engine/Physics/SphereCollider.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float WorldSize = 1e5f;
constexpr float LeastVolumeScale = 1e-12f;

/// An object that has been shrunk to nothing or flung out of all measure cannot be collided with.
bool HasSubstance(const Mat4& toWorld, const Bounds& extent)
{
    // A uniform scale of 0.0001 gives a determinant of 1e-12 and is already refused. Comparisons
    // with NaN are false, so a broken matrix or box fails here as well.
    return std::abs(glm::determinant(toWorld)) > LeastVolumeScale && glm::length(extent.min) < WorldSize &&
           glm::length(extent.max) < WorldSize;
}

} // namespace

LayerMask PhysicsWorld::DefaultLayers()
{
    const auto& layers = AssetLibrary::Current().Settings().layers;
    // The position of a name in the settings is its layer number.
    const auto ignored = std::ranges::find(layers, std::string_view("IgnoreRaycast"));
    return ignored == layers.end() ? LayerMask::Everything()
                                   : ~LayerMask::Of(static_cast<int>(ignored - layers.begin()));
}

std::optional<RayHit> PhysicsWorld::CastRay(const Ray& ray, float maxDistance, LayerMask layers)
{
    return CastSphere(ray, 0, maxDistance, layers);
}

std::optional<RayHit> PhysicsWorld::CastSphere(const Ray& ray, float radius, float maxDistance, LayerMask layers)
{
    // With a direction of unit length, distances along the ray are world distances.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (!(LengthSquared(unit.direction) > 0 && glm::length(unit.origin) < WorldSize && maxDistance > 0))
        return std::nullopt;

    CatchUp();
    RayHit nearest;
    // The limit goes in as the distance to beat, and the same hit is passed from tree to tree.
    // Only the collider tells whether something was hit, as the distance is set either way.
    nearest.distance = maxDistance;
    for (int layer = 0; layer < std::ssize(_obstacles.trees); ++layer) {
        if (layers.Contains(layer))
            _obstacles.trees[layer].Cast(unit, radius, nearest);
    }
    return nearest.collider ? std::optional(nearest) : std::nullopt;
}

void PhysicsWorld::FindSolids(const Bounds& region, LayerMask layers, std::vector<const Solid*>& found)
{
    CatchUp();
    found.clear();
    _obstacles.Collect(region, layers, found);
}

void PhysicsWorld::Step(float seconds)
{
    // A body that moves can wake another.
    for (std::size_t index = 0; index < _falling.size(); ++index) {
        if (RigidBody* body = _falling[index].Get(); body && body->IsFalling())
            body->Fall(seconds);
    }
    // Bodies that came to rest are dropped only now, because erasing inside the loop would shift
    // the entries it is still indexing.
    std::erase_if(_falling, [](const Ref<RigidBody>& body) { return !body || !body->IsFalling(); });

    CatchUp();
    _triggers.Step(*this);
}

void PhysicsWorld::Forest::Collect(const Bounds& region, LayerMask layers, std::vector<const Solid*>& found) const
{
    for (int layer = 0; layer < std::ssize(trees); ++layer) {
        if (layers.Contains(layer))
            trees[layer].Collect(region, found);
    }
}

void PhysicsWorld::Add(Collider& collider)
{
    NoteMove(collider);
    _triggers.Add(collider);
}

void PhysicsWorld::Remove(Collider& collider)
{
    Unlist(collider);
    _triggers.Remove(collider);
}

void PhysicsWorld::NoteMove(Collider& collider)
{
    // The flag keeps a collider in the queue once, however often it moves before the next CatchUp.
    if (!std::exchange(collider._awaitsPlacing, true))
        _moved.emplace_back(collider);
    _triggers.NoteChange(collider);
}

void PhysicsWorld::NoteFall(RigidBody& body)
{
    // A body that has come to rest stays listed until the end of Step, so one that wakes again
    // before then may already be here.
    if (std::find(_falling.begin(), _falling.end(), &body) == _falling.end())
        _falling.emplace_back(body);
}

void PhysicsWorld::Unlist(Collider& collider)
{
    // Clearing the tree pointer first makes a second call do nothing.
    if (SolidTree* tree = std::exchange(collider._tree, nullptr)) {
        for (Solid& solid : collider._solids)
            tree->Remove(solid);
    }
}

void PhysicsWorld::CatchUp()
{
    // The loop holds iterators into `_moved`, so nothing called from it may queue another
    // collider.
    for (const Ref<Collider>& moved : _moved) {
        if (!moved)
            continue;
        Collider& collider = *moved;
        // Cleared before the checks below, so that a collider skipped now can be queued again
        // later.
        collider._awaitsPlacing = false;
        if (!collider.IsRunning())
            continue;

        collider.Place();
        if (!HasSubstance(collider.Object().WorldMatrix(), collider._extent)) {
            // It leaves its tree but keeps running, and a later move that gives it substance
            // brings it back.
            Unlist(collider);
            continue;
        }
        collider._tree = &(collider.isTrigger ? _volumes : _obstacles).trees.at(collider.Object().Layer());
        for (Solid& solid : collider._solids)
            collider._tree->Update(solid);
    }
    _moved.clear();
}

void RegisterPhysicsTypes(TypeCatalog& catalog)
{
    catalog.Add<BoxCollider, SphereCollider, CapsuleCollider, ShapeCollider, MeshCollider>();
    catalog.Add<RigidBody, CharacterController>();
}

} // namespace Engine
