#pragma once

#include "CodeBase/SharedUI/UiPanel.h"

namespace Engine {
class Button;
}

namespace CodeBase::WireDrawing::UI {

/// The exit and reset buttons over an open board.
class WireDrawingView : public SharedUI::UiPanel {
public:
    Engine::Event<> OnExit;
    Engine::Event<> OnReset;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Engine::Button> exitButton;
    Engine::Ref<Engine::Button> resetButton;
};

} // namespace CodeBase::WireDrawing::UI
