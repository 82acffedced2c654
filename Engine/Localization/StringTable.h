#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Localization/Translations.h"

namespace Engine {

/// Texts by key, in every language. The table "Name" is the asset "Strings/Name".
class StringTable : public Asset {
public:
    struct Entry {
        void Describe(Fields& fields);

        /// 0 unless something refers to the entry by number.
        std::int64_t id = 0;
        /// Who speaks the line, for the tool that records it.
        std::string voice;
        Translations texts;
        /// What a touch screen shows instead, where the words name keys or the mouse. Empty if the same words serve.
        Translations touch;

        /// The texts for the device that the game runs on.
        const Translations& ForDevice() const;
    };

    void Describe(Fields& fields) override;
    /// Finds missing translations and shared ids. Neither keeps the table from being used.
    void Check() override;

    const Entry* Find(std::string_view key) const;
    std::vector<std::string> Keys() const;
    /// Null if no entry has that id.
    const std::string* KeyOf(std::int64_t id) const;

private:
    std::map<std::string, Entry, std::less<>> entries;
};

} // namespace Engine
