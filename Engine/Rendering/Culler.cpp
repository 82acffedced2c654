/*
 * Narrows the candidates by layer, view volume and size against distance; Visible then also drops
 * what is hidden behind occluders. It needs its entries sorted near to far first, so that near
 * occluders can rule out farther ones. Each method fills its own vector, so a call to one leaves
 * the other's result intact.
 */
#include "Engine/Rendering/Culler.h"

#include "Engine/Rendering/Frustum.h"
#include "Engine/Rendering/Model.h"

namespace Engine {
namespace {

// Each is a radius against its distance.
constexpr float SmallestSeen = 0.0025f;
// A model of radius 1 casts a shadow while it is nearer than 50.
constexpr float SmallestCaster = 0.02f;
// A model of radius 1 hides others up to a distance of about 16.7.
constexpr float SmallestOccluder = 0.06f;

float DistanceTo(const Bounds& bounds, Vec3 point)
{
    // Clamping the point to the box gives the box's nearest point, so the distance is 0 inside it.
    return glm::distance(point, glm::min(glm::max(point, bounds.min), bounds.max));
}

float RadiusOf(const Bounds& bounds)
{
    // Half the diagonal. Empty bounds give 0, which never passes the size tests of Visible and
    // Casters.
    return bounds.IsEmpty() ? 0 : glm::length(bounds.Size()) / 2;
}

} // namespace

std::span<const PlacedModel* const> Culler::Visible(std::span<const Candidate> candidates, LayerMask layers,
                                                    const Mat4& worldToClip, Vec3 eye)
{
    const Frustum frustum(worldToClip);
    _inView.clear();
    for (const auto& [placed, layer, castsShadow] : candidates) {
        if (!layers.Contains(layer) || !frustum.Touches(placed->bounds))
            continue;
        const Entry entry{placed, DistanceTo(placed->bounds, eye), RadiusOf(placed->bounds)};
        if (entry.radius > entry.distance * SmallestSeen)
            _inView.push_back(entry);
    }

    std::ranges::sort(_inView, {}, &Entry::distance);
    _occlusion.Begin(worldToClip, eye);
    for (const auto& [placed, distance, radius] : _inView) {
        const auto occluders = placed->model->Occluders();
        if (occluders.empty() || radius < distance * SmallestOccluder || !_occlusion.MayBeSeen(placed->bounds))
            continue;
        for (const Mat4& box : occluders)
            _occlusion.AddOccluder(placed->toWorld * box);
    }
    // Asked again of every entry, since some skipped the test above and others took it before
    // later occluders were added.
    std::erase_if(_inView, [&](const Entry& entry) { return !_occlusion.MayBeSeen(entry.placed->bounds); });

    // The ground is nearer than anything and lies behind everything, so large things wait for small ones.
    std::ranges::sort(_inView, {}, [](const Entry& entry) { return entry.distance + entry.radius; });
    _visible.clear();
    for (const Entry& entry : _inView)
        _visible.push_back(entry.placed);
    return _visible;
}

std::span<const PlacedModel* const> Culler::Casters(std::span<const Candidate> candidates, LayerMask layers,
                                                    const Mat4& worldToSun, Vec3 eye)
{
    const Frustum frustum(worldToSun);
    _casters.clear();
    for (const auto& [placed, layer, castsShadow] : candidates) {
        // Size is judged from the eye, not from the sun.
        if (castsShadow && layers.Contains(layer) && frustum.Touches(placed->bounds) &&
            RadiusOf(placed->bounds) > DistanceTo(placed->bounds, eye) * SmallestCaster)
            _casters.push_back(placed);
    }
    return _casters;
}

} // namespace Engine
