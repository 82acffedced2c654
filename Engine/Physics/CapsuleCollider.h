#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A capsule along its object's Y axis.
class CapsuleCollider : public Collider {
public:
    Vec3 Center() const { return center; }
    float Radius() const { return radius; }
    /// From tip to tip.
    float Height() const { return height; }
    void Resize(Vec3 newCenter, float newHeight);

protected:
    void Describe(Fields& fields) override;

private:
    std::vector<Hull> Hulls() const override;

    Vec3 center{0};
    float radius = 0.5f;
    float height = 2;
};

} // namespace Engine
