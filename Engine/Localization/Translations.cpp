#include "Engine/Localization/Translations.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Localization/Localization.h"

namespace Engine {

void Translations::Describe(Fields& fields)
{
    const auto locales = Localization::Current().Locales();
    _texts.resize(locales.size());
    fields.Required(locales.front().code, _texts.front());
    for (std::size_t index = 1; index < locales.size(); ++index)
        fields.Optional(locales[index].code, _texts[index]);
}

const std::string& Translations::Selected() const
{
    const std::string& text = _texts[Localization::Current().SelectedIndex()];
    return text.empty() ? _texts.front() : text;
}

} // namespace Engine
