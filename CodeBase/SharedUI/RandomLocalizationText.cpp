#include "CodeBase/SharedUI/RandomLocalizationText.h"

#include "Engine/Core/Random.h"
#include "Engine/UI/Text.h"

namespace CodeBase::SharedUI {

void RandomLocalizationText::Describe(Engine::Fields& fields)
{
    fields.Required("phraseText", phraseText, Engine::Sibling).Optional("phrases", phrases);
}

void RandomLocalizationText::OnStart()
{
    if (!phrases.empty())
        _phrase = phrases[Engine::Random::Index(phrases.size())];
    // The loading screen starts before the saved language is known, and lives through every later change.
    Engine::Localization::Current().OnLocaleChanged.Subscribe(this, &RandomLocalizationText::ShowPhrase);
    ShowPhrase();
}

void RandomLocalizationText::ShowPhrase()
{
    phraseText->SetText(_phrase.Text());
}

} // namespace CodeBase::SharedUI
