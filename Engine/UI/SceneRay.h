#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

class SceneObject;

/// The object whose collider is seen at that pixel, or null. The main camera is asked last, since the pictures of the
/// others lie on top of its own.
SceneObject* SceneObjectAt(Vec2 point);

} // namespace Engine
