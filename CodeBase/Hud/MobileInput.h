#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class UiRect;
} // namespace Engine

namespace CodeBase::Hud {

/// The on-screen controls of a phone. Elsewhere the crosshair comes and goes in their place.
class MobileInput : public Engine::Component {
public:
    /// The joystick's area.
    Engine::UiRect& DeadZone() const { return *deadZone; }

    void Enable();
    void Disable();
    /// Locked controls stay hidden. Unlocking shows them if they were last enabled.
    void SetLock(bool locked);

private:
    void Describe(Engine::Fields& fields) override;
    void Refresh();

    Engine::Ref<Engine::UiRect> deadZone;
    Engine::Ref<Engine::Button> pauseButton;
    Engine::Ref<Engine::SceneObject> crosshair;
    bool _isWanted = true;
    bool _lockState = false;
};

} // namespace CodeBase::Hud
