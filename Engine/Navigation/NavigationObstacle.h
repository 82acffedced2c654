#pragma once

#include "Engine/Physics/Solid.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A box that the mesh is baked around although nothing collides with it, such as the place of a door when it is open.
class NavigationObstacle : public Component {
public:
    Polyhedron Outline() const;

private:
    void Describe(Fields& fields) override;

    Vec3 center{0};
    Vec3 size{1};
};

} // namespace Engine
