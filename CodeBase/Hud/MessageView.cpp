/*
 * Shows a line with an optional speaker, then hides the panel when its time has run out.
 */
#include "CodeBase/Hud/MessageView.h"

#include "Engine/UI/Text.h"

namespace CodeBase::Hud {

void MessageView::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("messageText", messageText).Optional("speakerText", speakerText);
}

void MessageView::ShowMessage(std::string_view text, float duration, std::string_view speaker)
{
    // Ends the countdown of the previous line. Otherwise a 5 second line followed by another at
    // second 3 would take the new one away at second 5.
    StopRoutines();
    messageText->SetText(text);
    if (speakerText) {
        speakerText->SetText(speaker);
        speakerText->Object().SetActive(!speaker.empty());
    }
    Show();
    HideAfter(duration);
}

Engine::Routine MessageView::HideAfter(float seconds)
{
    co_await Engine::Seconds(seconds);
    Hide();
}

} // namespace CodeBase::Hud
