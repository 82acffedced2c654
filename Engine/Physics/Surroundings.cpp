/*
 * Moves a convex shape among a list of nearby solids and stops it a small gap short of them.
 * FindAround fills the list and the moves consult nothing else, so gathering comes first and a
 * solid beyond the gathered reach goes unnoticed. PushOut moves by way of Slide, which alternates
 * Advance and Deflect, so the other solids stop a push too.
 */
#include "Engine/Physics/Surroundings.h"

#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float ShortestMotion = 1e-5f;
constexpr float EdgeInset = 0.01f;
constexpr float ProbeHeight = 0.05f;
// Anything that the shape would leave upwards or downwards holds it up or down, so it stays.
constexpr float BesideNormalY = 0.05f;

Bounds Reach(const Convex& shape, Vec3 motion, float margin)
{
    const Bounds start = shape.Extent();
    // The box grows only in the direction of travel: a motion of (2, -1, 0) raises max.x by 2 and
    // lowers min.y by 1.
    return {start.min + glm::min(motion, 0.0f) - margin, start.max + glm::max(motion, 0.0f) + margin};
}

} // namespace

std::optional<Surroundings::Bump> Surroundings::Advance(Convex& shape, Vec3 motion) const
{
    if (glm::length(motion) < ShortestMotion)
        return std::nullopt;

    const Bounds reach = Reach(shape, motion, 2 * Skin);
    std::optional<Bump> first;
    for (const Solid* solid : _solids) {
        if (!Touch(solid->Extent(), reach))
            continue;
        const auto impact = Sweep(shape, motion, solid->Shape(), Skin);
        if (impact && (!first || impact->fraction < first->fraction))
            first = Bump{*impact, solid};
    }
    shape.offset += motion * (first ? first->fraction : 1);
    return first;
}

bool Surroundings::PushOut(Convex& shape) const
{
    const Bounds reach = Reach(shape, Vec3(0), Skin / 2);
    bool pushed = false;
    for (const Solid* solid : _solids) {
        if (!Touch(solid->Extent(), reach))
            continue;
        // Acting below half the skin but pushing out to all of it spares a shape at rest: at 0.01
        // it stays, at -0.02 it is pushed by 0.03.
        if (const Contact contact = Nearest(shape, solid->Shape()); contact.distance < Skin / 2) {
            Slide(shape, contact.normal * (Skin - contact.distance),
                  [](const Bump& bump) { return std::optional(bump.contact.normal); });
            pushed = true;
        }
    }
    return pushed;
}

bool Surroundings::LetThrough(const Convex& shape)
{
    const Bounds reach = Reach(shape, Vec3(0), 0);
    return std::erase_if(_solids, [&](const Solid* solid) {
               if (!Touch(solid->Extent(), reach))
                   return false;
               const Contact contact = Nearest(shape, solid->Shape());
               return contact.distance < 0 && std::abs(contact.normal.y) < BesideNormalY;
           }) > 0;
}

bool Surroundings::HasLevelTop(const Bump& bump, float leastNormalY)
{
    const Contact& contact = bump.contact;
    if (contact.normal.y >= leastNormalY)
        return true;
    const Vec3 inwards = -Normalized({contact.normal.x, 0, contact.normal.z});
    // The ray runs from 0.05 above the contact to 0.05 below it. Where the solid rises higher, as
    // a wall does, the ray starts inside and hits nothing, so the answer is false.
    const Ray down{contact.point + inwards * EdgeInset + Axis::Up * ProbeHeight, -Axis::Up};
    const auto top = bump.solid->Cast(down, 0, 2 * ProbeHeight);
    return top && top->normal.y >= leastNormalY;
}

void Surroundings::FindAround(const Convex& shape, float reach, LayerMask layers)
{
    PhysicsWorld::Current().FindSolids(Reach(shape, Vec3(0), reach), layers, _solids);
}

Vec3 Surroundings::Deflect(Vec3 motion, Vec3 surface, const std::optional<Vec3>& previous)
{
    // Only the part heading into the surface is taken away: (1, -1, 0) on a floor becomes (1, 0,
    // 0), while motion leading off a surface stays whole.
    const Vec3 along = motion - surface * std::min(0.0f, glm::dot(motion, surface));
    if (!previous || glm::dot(along, *previous) >= -ShortestMotion)
        return along;
    // Gliding along this surface leads back into the last one, which leaves only the crease between them.
    const Vec3 crease = Normalized(glm::cross(surface, *previous));
    return crease * glm::dot(motion, crease);
}

} // namespace Engine
