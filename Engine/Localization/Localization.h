#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Event.h"
#include "Engine/Localization/Locale.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class TypeCatalog;

/// The game's languages and the one in use. It is ready as soon as it exists; tables load when first asked for.
class Localization : public Ambient<Localization> {
public:
    /// Starts in the player's language if the game has it, else in its first. A game without the asset "Locales" is
    /// in English; so is one whose "Locales" is faulty, while checking, so that the check can go on.
    explicit Localization(std::string_view preferredCode = {});

    Event<const Locale&> OnLocaleChanged;

    std::span<const Locale> Locales() const { return _locales; }
    /// The first locale of that name, or null.
    const Locale* FindLocale(std::string_view name) const;

    const Locale& SelectedLocale() const { return _locales[_selected]; }
    std::size_t SelectedIndex() const { return _selected; }
    /// Raises `OnLocaleChanged` unless it is selected already. Throws for a locale that is not one of `Locales`.
    void Select(const Locale& locale);

    /// While checking: a text under a code that no locale has, found at that field.
    void NoteStrayText(std::string_view code, std::string_view file, std::string path);
    /// One fault for each such code, at its first text. None if "Locales" itself is faulty, which is the cause then.
    std::vector<std::string> StrayTextFaults() const;

private:
    std::vector<Locale> _locales{{"en", "English"}};
    std::size_t _selected = 0;
    bool _localesFaulty = false;
    /// By code, the file and field of each text; a table that is read again adds nothing.
    std::map<std::string, std::set<std::pair<std::string, std::string>>, std::less<>> _strayTexts;
};

void RegisterLocalizationTypes(TypeCatalog& catalog);

} // namespace Engine
