/*
 * Holds texts by key and finds them by key or by id. An entry has its ordinary words and perhaps
 * others for touch screens, between which ForDevice chooses. Check gathers the faults of the whole
 * table and throws them as one error.
 */
#include "Engine/Localization/StringTable.h"

#include "Engine/Localization/Localization.h"
#include "Engine/Platform/Device.h"

#include <fmt/format.h>

namespace Engine {

void StringTable::Entry::Describe(Fields& fields)
{
    fields.Optional("id", id).Optional("voice", voice).Optional("touch", touch);
    // The language codes stand beside "id" and "voice" in the same object. This must come last,
    // because Translations takes all members that are left as stray texts.
    texts.Describe(fields);
}

const Translations& StringTable::Entry::ForDevice() const
{
    const bool onTouch = Device::Exists() && Device::IsMobile();
    return onTouch && !touch.IsEmpty() ? touch : texts;
}

void StringTable::Describe(Fields& fields)
{
    fields.Required("entries", entries);
}

void StringTable::Check()
{
    const auto locales = Localization::Current().Locales();
    std::vector<std::string> faults;
    for (const auto& [key, entry] : entries) {
        for (const auto& [where, translations] : {std::pair{key, &entry.texts}, {key + ".touch", &entry.touch}}) {
            const std::vector<std::string>& texts = translations->All();
            // Index 0 is the fallback that the others are measured against. Touch texts that were
            // never read have no elements, so the loop ends before it asks for the first.
            for (std::size_t index = 1; index < texts.size(); ++index) {
                if (texts[index].empty() && !texts.front().empty())
                    faults.push_back(fmt::format("entries.{}.{}: missing translation", where, locales[index].code));
            }
        }
        // KeyOf gives the first key in order, so if "a" and "b" share id 7, only "b" is reported.
        // Id 0 gives null and is never shared.
        if (const std::string* first = KeyOf(entry.id); first && *first != key)
            faults.push_back(fmt::format("entries.{}.id: \"{}\" has it too", key, *first));
    }
    if (!faults.empty())
        throw DataError(fmt::to_string(fmt::join(faults, "; ")));
}

const StringTable::Entry* StringTable::Find(std::string_view key) const
{
    const auto found = entries.find(key);
    return found != entries.end() ? &found->second : nullptr;
}

std::vector<std::string> StringTable::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, entry] : entries)
        keys.push_back(key);
    return keys;
}

const std::string* StringTable::KeyOf(std::int64_t id) const
{
    if (id == 0)
        return nullptr;
    for (const auto& [key, entry] : entries) {
        if (entry.id == id)
            return &key;
    }
    return nullptr;
}

} // namespace Engine
