#pragma once

#include "CodeBase/SharedUI/UiPanel.h"

namespace Engine {
class Button;
}

namespace CodeBase::Hud {

/// Offers an extra life for a rewarded ad.
class AdditionalLifeView : public SharedUI::UiPanel {
public:
    /// True to take the life.
    Engine::Event<bool> OnUserChoice;

    /// The button that declines follows a little later.
    void Show() override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    Engine::Routine RevealNoButton();

    Engine::Ref<Engine::Button> getLifeBtn;
    Engine::Ref<Engine::Button> noBtn;
};

} // namespace CodeBase::Hud
