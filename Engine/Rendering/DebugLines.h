#pragma once

namespace Engine {

class Camera;
class DrawList;

/// Adds this frame's debug lines to a screen list, as the camera sees them.
void AddDebugLines(const Camera& camera, DrawList& list);

} // namespace Engine
