#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// The solid parts of the renderer beside it, each with its hollows filled.
class ShapeCollider : public Collider {
private:
    void Describe(Fields& fields) override;
    std::vector<Hull> Hulls() const override;
};

} // namespace Engine
