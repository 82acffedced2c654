#pragma once

#include <string>
#include <vector>

namespace Engine {

class Fields;

/// One text for each locale, in the order of the game's locales.
class Translations {
public:
    /// Declares a field for each locale's code. Only the first is required. Any other member is a text in a language
    /// that the game lacks, which is left out and, while checking, noted with the `Localization`.
    void Describe(Fields& fields);

    /// The selected locale's text, or the first locale's where that is missing.
    const std::string& Selected() const;
    /// A missing translation is empty.
    const std::vector<std::string>& All() const { return _texts; }
    /// Nothing was read into it.
    bool IsEmpty() const { return _texts.empty(); }

private:
    std::vector<std::string> _texts;
};

} // namespace Engine
