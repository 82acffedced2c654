#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Math.h"

#include <span>
#include <vector>

namespace Engine {

class SceneObject;

/// Editor outlines and debug lines, seen through walls for one frame. Without `--debug-draw` every call does nothing.
class DebugDrawing : public Ambient<DebugDrawing> {
public:
    struct Segment {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    explicit DebugDrawing(bool on) : _on(on) {}

    static bool AreOn() { return Exists() && Current()._on; }
    static void Line(Vec3 from, Vec3 to, Color color);
    static void Box(Vec3 centre, Quat rotation, Vec3 size, Color color);
    static void Sphere(Vec3 centre, float radius, Color color);
    /// The shapes of `model` and of all below it, as they would lie with `model` at this pose.
    static void Outline(const SceneObject& model, Vec3 position, Quat rotation, Color color);

    std::span<const Segment> Segments() const { return _segments; }
    void Clear() { _segments.clear(); }

private:
    bool _on;
    std::vector<Segment> _segments;
};

} // namespace Engine
