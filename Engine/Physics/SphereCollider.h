#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A sphere, which grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    void Describe(Fields& fields) override;
    std::vector<Hull> Hulls() const override;

    Vec3 center{0};
    float radius = 0.5f;
};

} // namespace Engine
