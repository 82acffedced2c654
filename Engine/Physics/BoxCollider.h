#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A box along its object's axes.
class BoxCollider : public Collider {
private:
    void Describe(Fields& fields) override;
    std::vector<Hull> Hulls() const override;

    Vec3 center{0};
    Vec3 size{1};
};

} // namespace Engine
