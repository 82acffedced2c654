/*
 * Subscribes to changes of the localized string and also writes its present text once at creation,
 * so the text is filled without waiting for a first change.
 */
#include "CodeBase/SharedUI/LocalizationWorldText.h"

#include "Engine/UI/Text.h"

namespace CodeBase::SharedUI {

void LocalizationWorldText::Describe(Engine::Fields& fields)
{
    fields.Required("text", text, Engine::Sibling).Required("localizedString", localizedString);
}

void LocalizationWorldText::OnCreate()
{
    localizedString.SubscribeToChanges(this, &LocalizationWorldText::ChangeString);
    ChangeString(localizedString.Text());
}

void LocalizationWorldText::ChangeString(const std::string& value)
{
    text->SetText(value);
}

} // namespace CodeBase::SharedUI
