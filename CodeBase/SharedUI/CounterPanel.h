#pragma once

#include "CodeBase/SharedUI/UiPanel.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace CodeBase::SharedUI {

/// A panel that pops up with a count such as "2/3".
class CounterPanel : public UiPanel {
protected:
    void Describe(Engine::Fields& fields) override;
    void PopUp(int count, int total);

private:
    Engine::Ref<Engine::Text> counter;
    Engine::Ref<Engine::Animator> popupAnimator;
    std::string animatorTriggerName = "show";
};

} // namespace CodeBase::SharedUI
