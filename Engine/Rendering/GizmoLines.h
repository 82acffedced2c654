#pragma once

namespace Engine {

class Camera;
class DrawList;

/// Adds this frame's gizmos to a screen list, as the camera sees them.
void AddGizmoLines(const Camera& camera, DrawList& list);

} // namespace Engine
