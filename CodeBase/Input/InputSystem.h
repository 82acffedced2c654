#pragma once

#include "CodeBase/Input/IInputSystem.h"
#include "Engine/Core/Ref.h"

#include <memory>

namespace Engine {
class InputAction;
}

namespace CodeBase::Input {

class PlayerInput;

/// Turns the input-actions table into the game's input events for as long as its scene runs.
class InputSystem : public Engine::Owner, public IInputSystem {
public:
    InputSystem();
    ~InputSystem() override;

    Engine::Vec2 MoveVector() const override;
    Engine::Vec2 LookVector() const override;
    bool IsLookTravel() const override;
    Engine::Vec3 PointerPosition() const override;
    bool HasPointer() const override { return _hasPointer; }
    void SetDeadZone(Engine::UiRect& deadZone) override;

    /// Switches the table off: no more events, and every value reads zero.
    void Dispose();

private:
    void ListenToTouches();
    void ListenToMouseAndKeys();
    void Relay(Engine::InputAction& action, const Engine::Event<>& event);
    void StartInteract();
    void EndInteract();
    void UpdateLookAction(const Engine::InputAction& firstTouch);

    std::unique_ptr<PlayerInput> _playerInput;
    Engine::Ref<Engine::UiRect> _deadZone;
    const Engine::InputAction* _lookAction = nullptr;
    bool _hasPointer = false;
};

} // namespace CodeBase::Input
