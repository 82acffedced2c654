#include "CodeBase/Hud/MessageView.h"

#include "Engine/UI/Text.h"

namespace CodeBase::Hud {

void MessageView::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("messageText", messageText);
}

void MessageView::ShowMessage(std::string_view text, float duration)
{
    StopRoutines();
    messageText->SetText(text);
    Show();
    HideAfter(duration);
}

Engine::Routine MessageView::HideAfter(float seconds)
{
    co_await Engine::Seconds(seconds);
    Hide();
}

} // namespace CodeBase::Hud
