#pragma once

#include "CodeBase/SharedUI/UiPanel.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace CodeBase::Dialogue::UI {

/// Shows one phrase and the button that leads to the next.
class DialogueView : public SharedUI::UiPanel {
public:
    Engine::Event<> OnNext;

    void ShowPhrase(const std::string& phrase, const std::string& actor);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Next() { OnNext(); }

    Engine::Ref<Engine::Text> phraseText;
    Engine::Ref<Engine::Button> nextBtn;
};

} // namespace CodeBase::Dialogue::UI
