/*
 * Fills the panel's text and turns clicks on nextBtn into OnNext, which DialogueSystem answers
 * with the next phrase or the end.
 */
#include "CodeBase/Dialogue/UI/DialogueView.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace CodeBase::Dialogue::UI {

void DialogueView::ShowPhrase(const std::string& phrase, const std::string& actor)
{
    // The actor "Ann" and the phrase "Hello" give "Ann: Hello".
    phraseText->SetText(actor + ": " + phrase);
}

void DialogueView::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("phraseText", phraseText).Required("nextBtn", nextBtn);
}

void DialogueView::OnCreate()
{
    nextBtn->OnClick.Subscribe(this, &DialogueView::Next);
}

} // namespace CodeBase::Dialogue::UI
