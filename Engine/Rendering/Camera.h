#pragma once

#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

/// Looks along its object's +Z, and draws to the screen or into a picture. Screen points are pixels from the bottom
/// left.
class Camera : public Component {
public:
    /// The one that fills the screen; null if there is none.
    static Camera* Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees);
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask mask) { cullingMask = mask; }
    const RenderTarget* Target() const { return target.get(); }
    bool IsTransparent() const { return transparent; }

    /// The ray starts at the camera itself and has length one.
    Ray ScreenPointToRay(Vec2 point) const;
    /// z is the distance in front of the camera; behind it, z is negative and x and y mean nothing.
    Vec3 WorldToScreenPoint(Vec3 point) const;

    glm::ivec2 PixelSize() const;
    Mat4 WorldToClip() const;

private:
    void Describe(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    /// Half the width and height of the view, one metre ahead.
    Vec2 HalfExtent() const;

    float fieldOfView = 60;
    float nearPlane = 0.05f;
    float farPlane = 300;
    LayerMask cullingMask = LayerMask::Everything();
    AssetPtr<RenderTarget> target;
    bool transparent = false;
};

} // namespace Engine
