#include "Engine/Localization/StringTable.h"

#include "Engine/Localization/Localization.h"

#include <fmt/core.h>

namespace Engine {

void StringTable::Entry::Describe(Fields& fields)
{
    fields.Optional("id", id).Optional("voice", voice);
    texts.Describe(fields);

    const auto locales = Localization::Current().Locales();
    for (std::size_t index = 1; index < locales.size(); ++index) {
        fields.Rule(locales[index].code, "missing translation",
                    [this, index] { return !texts.All()[index].empty() || texts.All().front().empty(); });
    }
}

void StringTable::Describe(Fields& fields)
{
    fields.Required("entries", entries).Rule("entries", [this](const Fields::Complain& complain) {
        for (const auto& [key, entry] : entries) {
            if (const std::string* first = KeyOf(entry.id); first && *first != key)
                complain(fmt::format("\"{}\" and \"{}\" share the id {}", *first, key, entry.id));
        }
    });
}

const StringTable::Entry* StringTable::Find(std::string_view key) const
{
    const auto found = entries.find(key);
    return found != entries.end() ? &found->second : nullptr;
}

const std::string* StringTable::KeyOf(std::int64_t id) const
{
    for (const auto& [key, entry] : entries) {
        if (id != 0 && entry.id == id)
            return &key;
    }
    return nullptr;
}

} // namespace Engine
