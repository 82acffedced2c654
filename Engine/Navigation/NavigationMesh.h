#pragma once

#include "Engine/Navigation/MeshBaker.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

/// Bakes the mesh that agents walk on, at the scene's start, from the colliders in a box around its object.
class NavigationMesh : public Component {
private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnDestroy() override;
    void OnDrawDebug() override;

    Vec3 center{0};
    Vec3 size{50, 12, 50};
    LayerMask layers = LayerMask::Of(0);
    WalkerSize walker;
};

} // namespace Engine
