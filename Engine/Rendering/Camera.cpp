/*
 * Converts between world, screen and clip space, and keeps the camera in the scenery's list while
 * it is switched on. ScreenPointToRay multiplies by HalfExtent and WorldToScreenPoint divides by
 * it, so the two must change together.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Rendering/RenderSystem.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

// At 0 degrees HalfExtent would be zero and WorldToScreenPoint would divide by it; towards 180 the
// tangent grows without bound.
constexpr float NarrowestView = 1;
constexpr float WidestView = 170;

} // namespace

Camera* Camera::Main()
{
    // Searched from the back: of several cameras that fit, the last in the list wins.
    const auto& cameras = RenderSystem::Current().Scenery().cameras.All();
    const auto main = std::find_if(cameras.rbegin(), cameras.rend(),
                                   [](const Camera* camera) { return !camera->target && !camera->transparent; });
    return main != cameras.rend() ? *main : nullptr;
}

void Camera::Describe(Fields& fields)
{
    fields.Ranged("fieldOfView", fieldOfView, NarrowestView, WidestView)
        .Ranged("near", nearPlane, 0.001f, 1)
        .Ranged("far", farPlane, 2, 10000)
        .Optional("cullingMask", cullingMask)
        .Optional("target", target)
        .Optional("transparent", transparent);
}

void Camera::OnSwitchedOn()
{
    RenderSystem::Current().Scenery().cameras.Add(this);
}

void Camera::OnSwitchedOff()
{
    RenderSystem::Current().Scenery().cameras.Remove(this);
}

void Camera::SetFieldOfView(float degrees)
{
    fieldOfView = std::clamp(degrees, NarrowestView, WidestView);
}

glm::ivec2 Camera::PixelSize() const
{
    return target ? target->Size() : glm::ivec2(Screen::Size());
}

Vec2 Camera::HalfExtent() const
{
    const Vec2 size = PixelSize();
    // At 60 degrees on 1920 by 1080, tan 30° gives 0.577 for y, and the aspect ratio makes x
    // 1.026.
    return size / size.y * std::tan(Radians(fieldOfView) / 2);
}

Ray Camera::ScreenPointToRay(Vec2 point) const
{
    const Vec2 ahead = (point / Vec2(PixelSize()) * 2.0f - 1.0f) * HalfExtent();
    return {Object().Position(), Object().Rotation() * glm::normalize(Vec3(ahead, 1))};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const
{
    const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // A point level with the camera cannot be divided by z; it lands on the centre of the screen.
    const Vec2 ahead = local.z != 0 ? Vec2(local) / local.z : Vec2(0);
    return {(ahead / HalfExtent() + 1.0f) / 2.0f * Vec2(PixelSize()), local.z};
}

Mat4 Camera::WorldToClip() const
{
    const Vec2 size = PixelSize();
    const Quat undo = glm::conjugate(Object().Rotation());
    // The inverse of the object's placement: undo * (p - position) equals undo * p + undo *
    // -position. The object's scale is left out.
    return glm::perspectiveLH_NO(Radians(fieldOfView), size.x / size.y, nearPlane, farPlane) *
           Compose(undo * -Object().Position(), undo, Vec3(1));
}

} // namespace Engine
