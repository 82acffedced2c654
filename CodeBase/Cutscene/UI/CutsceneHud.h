#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace CodeBase::Cutscene::UI {

/// The overlay of a cutscene: its subtitle and its skip button.
class CutsceneHud : public Engine::Component {
public:
    Engine::Event<> OnSkip;

    /// An empty speaker hides the name above the line.
    void SetSubtitle(std::string_view subtitle, std::string_view speaker = {});

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Text> speakerText;
    Engine::Ref<Engine::Button> skipBtn;
    /// Shown only where there is a keyboard.
    std::vector<Engine::Ref<Engine::SceneObject>> keyLabels;
    bool hideOnStart = false;
};

} // namespace CodeBase::Cutscene::UI
