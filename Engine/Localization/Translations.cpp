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

    // A language that the game no longer has leaves texts behind. They harm nothing, so they are only reported.
    for (const DataMember& stray : fields.TakeRest()) {
        if (stray.node.Source().Report().TriesRules())
            Localization::Current().NoteStrayText(stray.name, stray.node.Source().File(), stray.node.Path());
    }
}

const std::string& Translations::Selected() const
{
    const std::string& text = _texts[Localization::Current().SelectedIndex()];
    return text.empty() ? _texts.front() : text;
}

} // namespace Engine
