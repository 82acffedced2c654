#include "Engine/Physics/Convex.h"

#include "Engine/Physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Engine {
namespace {

constexpr int MaxAdvances = 24;
constexpr float ArrivalTolerance = 2e-4f;

// Normals carry rounding noise, so a motion this close to parallel counts as sliding past.
constexpr float GrazingSine = 2e-3f;

// Lets the overlap of two sharp-edged shapes be measured even when one of them is flat.
constexpr float OverlapMargin = 1e-3f;

/// Shows the points of a Convex to Bullet without copying them.
class PointCloud final : public btConvexInternalShape {
public:
    PointCloud(std::span<const Vec3> points, const Vec3& offset) : _points(points), _offset(offset)
    {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = OverlapMargin;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override
    {
        const Vec3 along = FromBullet(direction);
        const Vec3* furthest = &_points.front();
        float best = glm::dot(*furthest, along);
        for (const Vec3& point : _points.subspan(1)) {
            if (const float reach = glm::dot(point, along); reach > best) {
                best = reach;
                furthest = &point;
            }
        }
        return ToBullet(*furthest + _offset);
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override
    {
        for (int i = 0; i < count; ++i)
            vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }

    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "PointCloud"; }

private:
    std::span<const Vec3> _points;
    Vec3 _offset;
};

/// How deep two hulls are in each other takes many times longer to find than that they are.
Contact Measure(const Convex& shape, const Convex& obstacle, bool needsDepth)
{
    // Working around the shape rather than the world's origin keeps the most digits where they matter.
    const Vec3 origin = shape.points.front() + shape.offset;
    const PointCloud a(shape.points, shape.offset - origin);
    const PointCloud b(obstacle.points, obstacle.offset - origin);
    const btTransform& here = btTransform::getIdentity();
    const btVector3 guess(0, 1, 0);

    Contact cores{0, origin, Vec3(0, 1, 0)};
    btGjkEpaSolver2::sResults found;
    if (btGjkEpaSolver2::Distance(&a, here, &b, here, guess, found) && found.distance > OverlapMargin / 2) {
        cores = {found.distance, origin + FromBullet(found.witnesses[1]), FromBullet(found.normal)};
    } else if (needsDepth && btGjkEpaSolver2::Penetration(&a, here, &b, here, guess, found)) {
        cores = {found.distance + 2 * OverlapMargin, origin + FromBullet(found.witnesses[1]), FromBullet(found.normal)};
    }
    return {cores.distance - shape.radius - obstacle.radius, cores.point + cores.normal * obstacle.radius,
            cores.normal};
}

} // namespace

Bounds Convex::Extent() const
{
    Vec3 low = points.front();
    Vec3 high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low + offset - radius, high + offset + radius};
}

Contact Nearest(const Convex& shape, const Convex& obstacle)
{
    return Measure(shape, obstacle, true);
}

bool Overlap(const Convex& a, const Convex& b)
{
    return Measure(a, b, false).distance <= 0;
}

std::optional<Impact> Sweep(const Convex& shape, const Vec3& motion, const Convex& obstacle, float gap)
{
    // Both shapes are convex, so advancing to the plane that separates them can never skip a hit.
    const float grazing = GrazingSine * glm::length(motion);
    Impact impact;
    for (int advance = 0; advance < MaxAdvances; ++advance) {
        impact.contact = Nearest(shape.MovedBy(motion * impact.fraction), obstacle);
        const float closing = -glm::dot(motion, impact.contact.normal);
        const float room = impact.contact.distance - gap;
        if (closing <= grazing)
            return std::nullopt;
        if (room < ArrivalTolerance)
            break;
        impact.fraction += room / closing;
        if (impact.fraction > 1)
            return std::nullopt;
    }
    return impact;
}

} // namespace Engine
