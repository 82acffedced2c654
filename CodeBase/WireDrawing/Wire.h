#pragma once

#include "Engine/Scene/Component.h"

#include <span>

namespace Engine {
class Collider;
class LineRenderer;
class Material;
class PaintCanvas;
} // namespace Engine

namespace CodeBase::WireDrawing {

class Electron;
class WireStart;

/// One wire of a board: the path drawn from its socket, and the run of its electron along that.
class Wire : public Engine::Component {
public:
    Engine::Event<Wire&> OnWireDrawingStarted;
    Engine::Event<> OnFailed;
    Engine::Event<> OnSuccess;

    /// Extends the path to a point of the board.
    void DrawWire(Engine::Vec3 worldPosition);
    /// Completes the wire if it is released at its end, and else wipes the path.
    void EndDrawing(Engine::Vec3 position);
    void ClearPath();
    void Clear() { ClearPath(); }
    /// Back to the start: no path, no run, not complete.
    void Reset();
    /// Sends the electron along the path in about `time` seconds.
    void Execute(float time) { MoveElectron(time); }

    bool IsCompleted() const { return _isCompleted; }
    /// In the world; it always begins at the start.
    std::span<const Engine::Vec3> Path() const { return _path; }
    float CalculateDistance() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnStartDrawing();
    void ElectronCollided();
    Engine::Routine MoveElectron(float time);

    Engine::Ref<WireStart> start;
    Engine::Ref<Engine::SceneObject> end;
    Engine::Ref<Engine::Collider> col;
    float threshold = 0.01f;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::AssetPtr<Engine::PaintCanvas> renderTexture;
    Engine::AssetPtr<Engine::Material> material;
    Engine::Ref<Electron> electron;
    std::vector<Engine::Vec3> _path;
    Engine::Vec3 _startPosition{};
    Engine::Vec3 _endPosition{};
    Engine::Vec3 _lastPoint{};
    bool _isCompleted = false;
    /// What a resting electron touches does not count.
    bool _isRunning = false;
    bool _isFailed = false;
};

} // namespace CodeBase::WireDrawing
