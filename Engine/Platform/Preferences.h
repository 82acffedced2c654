#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Value.h"

#include <filesystem>

namespace Engine {

/// Texts by key that outlast the run, in the file `preferences.json` of the player's profile.
class Preferences : public Ambient<Preferences> {
public:
    /// A file that cannot be read is set aside under another name, and the store starts empty.
    explicit Preferences(const std::filesystem::path& profileFolder);
    ~Preferences();

    /// The empty text when nothing is stored under `key`. A value that is no text, as a person editing the file may
    /// write one, comes back as its JSON text, so that what it holds is not lost.
    std::string Get(std::string_view key) const;
    void Set(std::string_view key, std::string text);
    void Clear();

    /// Writes the file if a value has changed; the application calls it at the end of each frame.
    /// A failure is logged and leaves the old file. The next change tries again, and so does the end of the run.
    void Flush();

    const std::filesystem::path& File() const { return _file; }

private:
    void Load();
    void SetAside(std::string_view reason);
    void Write();

    std::filesystem::path _file;
    Value::Object _entries;
    bool _changed = false;
    bool _lastWriteFailed = false;
    bool _fileIsInTheWay = false;
};

} // namespace Engine
