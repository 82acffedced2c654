#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class UiImage;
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
    /// The crosshair fills while a click would use what it is on.
    void SetCrosshairReady(bool ready);
    bool IsCrosshairShown() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Refresh();

    Engine::Ref<Engine::UiRect> deadZone;
    Engine::Ref<Engine::Button> pauseButton;
    Engine::Ref<Engine::SceneObject> crosshair;
    Engine::Color crosshairReadyColor{0.95f, 0.71f, 0.25f};
    Engine::Ref<Engine::UiImage> _crosshairImage;
    Engine::Color _crosshairColor;
    bool _isWanted = true;
    bool _lockState = false;
};

} // namespace CodeBase::Hud
