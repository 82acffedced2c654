#pragma once

#include "CodeBase/SharedUI/UiPanel.h"

namespace Engine {
class Text;
}

namespace CodeBase::Hud {

/// Shows a line of text for a while.
class MessageView : public SharedUI::UiPanel {
public:
    /// Replaces the line on show and starts the time anew. Without a speaker, the line stands alone.
    void ShowMessage(std::string_view text, float duration, std::string_view speaker = {});

private:
    void Describe(Engine::Fields& fields) override;
    Engine::Routine HideAfter(float seconds);

    Engine::Ref<Engine::Text> messageText;
    /// Who says the line, so that the player's own thoughts are not taken for the words of whoever stands near.
    Engine::Ref<Engine::Text> speakerText;
};

} // namespace CodeBase::Hud
