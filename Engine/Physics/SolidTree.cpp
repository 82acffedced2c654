#include "Engine/Physics/SolidTree.h"

#include "Engine/Physics/BulletMath.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// A solid that has moved once will move again, and room around it saves re-sorting it every frame.
constexpr float RoomToMove = 0.25f;

Bounds BoundsOf(const btDbvtNode& node)
{
    return {FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())};
}

template <class Test, class Visit>
void Descend(const btDbvtNode* node, const Test& reaches, const Visit& visit)
{
    if (!node || !reaches(BoundsOf(*node)))
        return;
    if (node->isleaf()) {
        visit(*static_cast<const Solid*>(node->data));
    } else {
        Descend(node->childs[0], reaches, visit);
        Descend(node->childs[1], reaches, visit);
    }
}

} // namespace

bool Touch(const Bounds& a, const Bounds& b)
{
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
}

SolidTree::SolidTree() = default;
SolidTree::~SolidTree() = default;

void SolidTree::Update(Solid& solid)
{
    if (!_tree)
        _tree = std::make_unique<btDbvt>();
    auto volume = btDbvtVolume::FromMM(ToBullet(solid.Extent().min), ToBullet(solid.Extent().max));
    if (solid._leaf) {
        _tree->update(solid._leaf, volume, RoomToMove);
        return;
    }
    solid._leaf = _tree->insert(volume, &solid);
    // A level is listed wall by wall, which sorts badly; rebuilding whenever the tree has doubled keeps it shallow.
    if (_tree->m_leaves >= _rebuildAt) {
        _tree->optimizeTopDown(2);
        _rebuildAt = 2 * _tree->m_leaves;
    }
}

void SolidTree::Remove(Solid& solid)
{
    if (solid._leaf)
        _tree->remove(std::exchange(solid._leaf, nullptr));
}

void SolidTree::Collect(const Bounds& region, std::vector<const Solid*>& found) const
{
    if (!_tree)
        return;
    const auto reaches = [&](const Bounds& box) { return Touch(box, region); };
    Descend(_tree->m_root, reaches, [&](const Solid& solid) {
        if (reaches(solid.Extent()))
            found.push_back(&solid);
    });
}

void SolidTree::Cast(const Ray& ray, float radius, RayHit& nearest) const
{
    if (!_tree)
        return;
    // A large finite factor, because infinity times the zero of a ray that lies in a box's side is not a number.
    const Vec3 slowness = glm::clamp(1.0f / ray.direction, -1e20f, 1e20f);
    const float padding = radius + 1e-3f;
    const auto reaches = [&](const Bounds& box) {
        const Vec3 a = (box.min - padding - ray.origin) * slowness;
        const Vec3 b = (box.max + padding - ray.origin) * slowness;
        const Vec3 enter = glm::min(a, b);
        const Vec3 leave = glm::max(a, b);
        return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, nearest.distance});
    };
    Descend(_tree->m_root, reaches, [&](const Solid& solid) {
        if (const auto hit = solid.Cast(ray, radius, nearest.distance))
            nearest = *hit;
    });
}

} // namespace Engine
