#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

class SceneObject;

/// The object whose collider is seen at that pixel, or null. Cameras that draw into a render target are asked first,
/// since a panel shows their picture on top of the scene.
SceneObject* SceneObjectAt(Vec2 point);

} // namespace Engine
