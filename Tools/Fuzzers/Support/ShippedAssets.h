#pragma once

#include "Tools/Fuzzers/Support/JsonMutator.h"

namespace Fuzzers {

/// A file that stands in for the shipped one of its name. As a fuzzer's input it is the name, a line break and the
/// bytes.
struct AssetFile {
    std::string name;
    std::string bytes;

    static AssetFile FromInput(std::string_view input);
    std::string ToInput() const { return name + '\n' + bytes; }
    std::string Key() const { return name.substr(0, name.rfind('.')); }
    bool IsJson() const { return name.ends_with(".json"); }
};

/// The game's own assets, from which the fuzzers start.
class ShippedAssets {
public:
    enum class Kind { Scene, Template, Other };
    struct Entry {
        AssetFile file;
        Kind kind;
    };

    static ShippedAssets& Get();

    /// Null if the game has no file of that name.
    const Entry* Find(const std::string& name) const;
    /// The smallest scene or template that names the file's key, or null.
    const Entry* UserOf(const AssetFile& file) const;

    /// A scene or template, or else any other file. Each folder is as likely as the next, however many files it has.
    const AssetFile& Pick(bool holdsObjects, Engine::RandomGenerator& random) const;
    /// Changes a JSON file's structure, and any other file's bytes.
    AssetFile Mutate(AssetFile file, Engine::RandomGenerator& random);

private:
    using FilesByFolder = std::map<std::string, std::vector<const AssetFile*>>;

    ShippedAssets();

    std::map<std::string, Entry> _entries;
    FilesByFolder _objectFiles;
    FilesByFolder _otherFiles;
    JsonMutator _mutator;
};

} // namespace Fuzzers
