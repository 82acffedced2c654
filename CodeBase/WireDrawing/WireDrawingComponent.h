#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/DesignerEvent.h"
#include "Engine/Scene/Layers.h"

namespace Engine {
class Renderer;
struct RayHit;
class VirtualCamera;
} // namespace Engine

namespace CodeBase::Input {
class IInputSystem;
}

namespace CodeBase::Interactive {
class InteractiveObject;
}

namespace CodeBase::Player {
class IMainCamera;
}

namespace CodeBase::WireDrawing {

class Wire;

/// A board on which the player draws wires. It is solved when an electron has run along each without touching anything.
class WireDrawingComponent : public Engine::Component {
public:
    /// The player asks to open the board.
    Engine::Event<WireDrawingComponent&> OnStart;
    /// The board is solved, and its activity must close.
    Engine::Event<WireDrawingComponent&> OnEnd;
    Engine::Event<WireDrawingComponent&> OnFailed;
    Engine::Event<WireDrawingComponent&> OnSuccess;

    void Initialize(Player::IMainCamera& mainCamera, Input::IInputSystem& inputSystem);
    void Activate();
    /// Also wipes the board.
    void Deactivate();
    /// Wipes every wire and calls off their runs.
    void Reset();
    /// Only the first call counts.
    void Complete();

    bool IsCompleted() const { return _isCompleted; }
    Engine::Quat VCamRotation() const;

private:
    void Describe(Engine::Fields& fields) override;
    void Interacted();
    void StartDrawing(Wire& wire);
    Engine::Routine Draw();
    void EndDrawing(Engine::Vec2 pointerPosition);
    void StopDrawing();
    void WireSuccess();
    void Failed();
    bool AllWiresCompleted() const;
    std::optional<Engine::RayHit> CastAt(Engine::Vec2 pointerPosition) const;

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    Engine::Ref<Engine::Renderer> targetRenderer;
    std::vector<Engine::Ref<Wire>> wires;
    float moveTime = 2;
    Engine::DesignerEvent successEvent;
    Engine::DesignerEvent failedEvent;
    bool _isActive = false;
    bool _isDrawing = false;
    bool _isCompleted = false;
    Player::IMainCamera* _mainCameraHandler = nullptr;
    Engine::Ref<Wire> _currentWire;
    Input::IInputSystem* _inputSystem = nullptr;
    Engine::LayerMask _mask;
    std::size_t _successWireCount = 0;
};

} // namespace CodeBase::WireDrawing
