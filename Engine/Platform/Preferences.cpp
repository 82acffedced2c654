/*
 * Holds a JSON object of texts in memory, reads it at construction and writes it back whole. Set
 * and Clear only mark the store as changed; Flush and the destructor save it through Write. An
 * unreadable file is renamed, and if that fails, Write refuses to replace it.
 */
#include "Engine/Platform/Preferences.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/AtomicFile.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace fs = std::filesystem;

Preferences::Preferences(const fs::path& profileFolder) : _file(profileFolder / "preferences.json")
{
    Load();
}

Preferences::~Preferences()
{
    // Covers changes since the last Flush, and also a failed write, for which Flush has already
    // dropped the mark.
    if (_changed || _lastWriteFailed)
        Write();
}

std::string Preferences::Get(std::string_view key) const
{
    const auto entry = std::ranges::find(_entries, key, &Value::Member::name);
    if (entry == _entries.end())
        return {};
    return entry->value.IsString() ? entry->value.AsString() : entry->value.ToText();
}

void Preferences::Set(std::string_view key, std::string text)
{
    const auto entry = std::ranges::find(_entries, key, &Value::Member::name);
    if (entry == _entries.end())
        _entries.push_back({std::string(key), std::move(text)});
    else if (!entry->value.IsString() || entry->value.AsString() != text)
        entry->value = std::move(text);
    else if (!_lastWriteFailed)
        return;
    // Setting an equal text gets here only after a failed write, and so asks for another try. A
    // stored number 5 set to "5" counts as a change, because it becomes a text.
    _changed = true;
}

void Preferences::Clear()
{
    _entries.clear();
    _changed = true;
}

void Preferences::Flush()
{
    // The mark is dropped before writing, so a failing disk is not tried again every frame.
    if (std::exchange(_changed, false))
        Write();
}

void Preferences::Load()
{
    std::error_code unknown;
    // If the check itself fails, reading goes ahead, so that the trouble is not mistaken for a
    // first start.
    if (!fs::exists(_file, unknown) && !unknown)
        return;
    try {
        _entries = Value::Parse(ReadWholeFile(_file)).AsObject();
    } catch (const std::runtime_error& error) {
        SetAside(error.what());
    }
}

void Preferences::SetAside(std::string_view reason)
{
    std::error_code error;
    fs::path aside = _file.string() + ".broken";
    // Looks for a free name, ".broken", then ".broken2", because renaming could replace an earlier
    // file.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.broken{}", _file.string(), number);

    fs::rename(_file, aside, error);
    _fileIsInTheWay = static_cast<bool>(error);
    if (_fileIsInTheWay)
        Log::Warning("{} cannot be read ({}) or moved; starting with defaults", _file.string(), reason);
    else
        Log::Warning("{} cannot be read ({}); it is now {}", _file.string(), reason, aside.filename().string());
}

void Preferences::Write()
{
    try {
        if (_fileIsInTheWay)
            throw DataError("an unreadable file is in the way");
        const std::string text = Value(_entries).ToText();
        // Never replace a good file with one that the next start would set aside.
        Value::Parse(text);
        ReplaceFileAtomically(_file, text);
        _lastWriteFailed = false;
    } catch (const std::runtime_error& error) {
        _lastWriteFailed = true;
        Log::Error("{} was not saved: {}", _file.string(), error.what());
    }
}

} // namespace Engine
