#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Toggle;
class UiImage;
} // namespace Engine

namespace CodeBase::MainMenu::UI {

/// Lays the night's picture over the toggle while it is off.
class DayNightToggle : public Engine::Component {
public:
    void ChangeToggleValue(bool isActive);

private:
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;

    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<Engine::UiImage> _inactiveImage;
};

} // namespace CodeBase::MainMenu::UI
