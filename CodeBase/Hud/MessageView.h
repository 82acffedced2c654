#pragma once

#include "CodeBase/SharedUI/UiPanel.h"

namespace Engine {
class Text;
}

namespace CodeBase::Hud {

/// Shows a line of text for a while.
class MessageView : public SharedUI::UiPanel {
public:
    /// Replaces the line on show and starts the time anew.
    void ShowMessage(std::string_view text, float duration);

private:
    void Describe(Engine::Fields& fields) override;
    Engine::Routine HideAfter(float seconds);

    Engine::Ref<Engine::Text> messageText;
};

} // namespace CodeBase::Hud
