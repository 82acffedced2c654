#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// The very triangles of the solid parts of the renderer beside it: a shell, hollows and all.
class MeshCollider : public Collider {
private:
    void Describe(Fields& fields) override;
    std::vector<Hull> Hulls() const override;
};

} // namespace Engine
