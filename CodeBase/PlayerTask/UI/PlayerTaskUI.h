#pragma once

#include "CodeBase/SharedUI/UiPanel.h"

namespace Engine {
class Button;
class Text;
class UiImage;
} // namespace Engine

namespace CodeBase::PlayerTask {

/// A chore's progress, and the button that leaves it.
class PlayerTaskUI : public SharedUI::UiPanel {
public:
    Engine::Event<> OnClose;
    Engine::Event<> OnReward;

    /// From 0 to 1.
    void SetProgress(float percent);
    /// Whether the chore's controls are on screen: only once whoever gives it has had their say.
    bool AreControlsShown() const;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Close() { OnClose(); }
    void Reward() { OnReward(); }

    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Text> progress;
    Engine::Ref<Engine::UiImage> bar;
    Engine::Ref<Engine::Button> rewardBtn;
};

} // namespace CodeBase::PlayerTask
