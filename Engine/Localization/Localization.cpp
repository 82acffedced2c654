#include "Engine/Localization/Localization.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Localization/AssetTable.h"
#include "Engine/Localization/LocaleList.h"
#include "Engine/Localization/StringTable.h"

#include <algorithm>

namespace Engine {

Localization::Localization(std::string_view preferredCode)
{
    constexpr std::string_view Key = "Locales";
    if (AssetLibrary& assets = AssetLibrary::Current(); assets.Contains(Key))
        _locales = assets.Load<LocaleList>(Key)->locales;
    if (const auto preferred = std::ranges::find(_locales, preferredCode, &Locale::code); preferred != _locales.end())
        _selected = preferred - _locales.begin();
}

const Locale* Localization::FindLocale(std::string_view name) const
{
    const auto locale = std::ranges::find(_locales, name, &Locale::name);
    return locale != _locales.end() ? &*locale : nullptr;
}

void Localization::Select(const Locale& locale)
{
    if (locale == SelectedLocale())
        return;
    const auto found = std::ranges::find(_locales, locale);
    if (found == _locales.end())
        throw std::invalid_argument("the game has no locale \"" + locale.name + '"');
    _selected = found - _locales.begin();
    OnLocaleChanged(*found);
}

void RegisterLocalizationTypes(TypeCatalog& catalog)
{
    catalog.Add<AssetTable, LocaleList, StringTable>();
}

} // namespace Engine
