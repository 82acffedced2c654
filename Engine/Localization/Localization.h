#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Event.h"
#include "Engine/Localization/Locale.h"

#include <span>
#include <string_view>

namespace Engine {

class TypeCatalog;

/// The game's languages and the one in use. It is ready as soon as it exists; tables load when first asked for.
class Localization : public Ambient<Localization> {
public:
    /// Starts in the player's language if the game has it, else in its first. A game without the asset "Locales" is
    /// in English.
    explicit Localization(std::string_view preferredCode = {});

    Event<const Locale&> OnLocaleChanged;

    std::span<const Locale> Locales() const { return _locales; }
    /// The first locale of that name, or null.
    const Locale* FindLocale(std::string_view name) const;

    const Locale& SelectedLocale() const { return _locales[_selected]; }
    std::size_t SelectedIndex() const { return _selected; }
    /// Raises `OnLocaleChanged` unless it is selected already. Throws for a locale that is not one of `Locales`.
    void Select(const Locale& locale);

private:
    std::vector<Locale> _locales{{"en", "English"}};
    std::size_t _selected = 0;
};

void RegisterLocalizationTypes(TypeCatalog& catalog);

} // namespace Engine
