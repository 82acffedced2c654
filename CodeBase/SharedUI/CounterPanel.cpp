/*
 * Writes the count into the text before firing the animator trigger, so the popup starts with the
 * new numbers; derived panels call `PopUp` themselves, as it is protected.
 */
#include "CodeBase/SharedUI/CounterPanel.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Text.h"

#include <fmt/format.h>

namespace CodeBase::SharedUI {

void CounterPanel::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("counter", counter)
        .Required("popupAnimator", popupAnimator)
        .Optional("animatorTriggerName", animatorTriggerName);
}

void CounterPanel::PopUp(int count, int total)
{
    counter->SetText(fmt::format("{}/{}", count, total));
    popupAnimator->SetTrigger(animatorTriggerName);
}

} // namespace CodeBase::SharedUI
