/*
 * Keeps the game's languages as a list and an index into it, by which translations pick their
 * text. The constructor fills the list from data or keeps the built-in English, and Select moves
 * the index and then tells subscribers. While data is checked, texts under unknown codes gather
 * here and become one fault for each code.
 */
#include "Engine/Localization/Localization.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Localization/AssetTable.h"
#include "Engine/Localization/LocaleList.h"
#include "Engine/Localization/StringTable.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

Localization::Localization(std::string_view preferredCode)
{
    constexpr std::string_view Key = "Locales";
    if (AssetLibrary& assets = AssetLibrary::Current(); assets.Contains(Key)) {
        try {
            _locales = assets.Load<LocaleList>(Key)->locales;
        } catch (const DataError&) {
            // The check reports it with every other fault.
            if (!assets.IsChecking())
                throw;
            _localesFaulty = true;
        }
    }
    // An unknown code leaves the index at 0, the first locale.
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
    // The index moves before the event is raised, so that subscribers who ask for their text get
    // the new language.
    _selected = found - _locales.begin();
    OnLocaleChanged(*found);
}

void Localization::NoteStrayText(std::string_view code, std::string_view file, std::string path)
{
    _strayTexts[std::string(code)].emplace(file, std::move(path));
}

std::vector<std::string> Localization::StrayTextFaults() const
{
    std::vector<std::string> faults;
    if (_localesFaulty)
        return faults;
    for (const auto& [code, texts] : _strayTexts) {
        // An entry is only made together with a text, so there is a first one. It is the first in
        // order of file and path, whichever was noted first.
        const auto& [file, path] = *texts.begin();
        std::string fault = fmt::format("{}: {}: no locale \"{}\"", file, path, code);
        std::set<std::string_view> files;
        for (const auto& text : texts)
            files.insert(text.first);
        if (const std::size_t more = texts.size() - 1; more > 0) {
            // Two texts in table A and one in B give "2 more texts in 2 tables are in", so the
            // table of the first text is counted too.
            fault += fmt::format("; {} more {} in {} {} {} in \"{}\" too", more, more == 1 ? "text" : "texts",
                                 files.size(), files.size() == 1 ? "table" : "tables", more == 1 ? "is" : "are", code);
        }
        faults.push_back(std::move(fault));
    }
    return faults;
}

void RegisterLocalizationTypes(TypeCatalog& catalog)
{
    catalog.Add<AssetTable, LocaleList, StringTable>();
}

} // namespace Engine
