/*
 * Writes a localized string into a `Text` at creation, when the locale changes and when the string
 * or one of its variables is set.
 */
#include "Engine/UI/LocalizedText.h"

#include "Engine/UI/Text.h"

namespace Engine {

void LocalizedText::Describe(Fields& fields)
{
    fields.Optional("string", string)
        .Optional("table", table)
        .Required("text", text, Sibling)
        .Callable("SetString", this, &LocalizedText::SetString);
}

void LocalizedText::OnCreate()
{
    Localization::Current().OnLocaleChanged.Subscribe(this, &LocalizedText::Refresh);
    Refresh();
}

void LocalizedText::SetString(LocalizedString value)
{
    string = std::move(value);
    // Skips the check in `Refresh`, so a string that tests false still replaces the text.
    text->SetText(string.Text());
}

void LocalizedText::SetKey(std::string key)
{
    // The table named by the data wins over that of the current string.
    SetString({table.empty() ? string.Table() : table, std::move(key)});
}

void LocalizedText::SetVariable(std::string_view name, std::string value)
{
    if (string.SetVariable(name, std::move(value)))
        Refresh();
}

void LocalizedText::Refresh()
{
    // Without a string the text is someone else's to set.
    if (string)
        text->SetText(string.Text());
}

} // namespace Engine
