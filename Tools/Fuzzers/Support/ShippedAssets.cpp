/*
 * Reads the game's assets once and serves them as starting points. The constructor files each
 * under its name with extension, teaches the JSON ones to the mutator, and lists those that are
 * small enough by kind and top folder for `Pick`. The lists point into `_entries`, whose map never
 * moves its elements.
 */
#include "Tools/Fuzzers/Support/ShippedAssets.h"

#include "Engine/Assets/AssetFiles.h"
#include "Tools/Fuzzers/Support/Fuzzer.h"

namespace Fuzzers {
namespace {

/// Leaves a file room to grow within the runs' `-max_len`.
constexpr std::size_t LargestSeed = 48'000;

ShippedAssets::Kind KindOf(const Engine::Value& document)
{
    const std::string& type = document.Find("type")->AsString();
    using enum ShippedAssets::Kind;
    return type == "Scene" ? Scene : type == "Template" ? Template : Other;
}

} // namespace

// Only the first line break divides, so the bytes may hold more of them. Without one, the name
// comes back empty.
AssetFile AssetFile::FromInput(std::string_view input)
{
    const std::size_t lineBreak = input.find('\n');
    if (lineBreak == std::string_view::npos)
        return {};
    return {std::string(input.substr(0, lineBreak)), std::string(input.substr(lineBreak + 1))};
}

ShippedAssets& ShippedAssets::Get()
{
    static ShippedAssets assets;
    return assets;
}

ShippedAssets::ShippedAssets()
{
    const Engine::AssetFiles files({Engine::FindFolderNearProgram("Assets/Game")});
    for (const auto& [key, file] : files.All()) {
        Entry& entry = _entries[key + file.extension] = {{key + file.extension, file.Read()}, Kind::Other};
        if (entry.file.IsJson()) {
            const Engine::Value document = Engine::Value::Parse(entry.file.bytes);
            entry.kind = KindOf(document);
            _mutator.Learn(document);
        }
        // A larger file is never picked, but `Find` and `UserOf` still know it. The folder of
        // "Level/Gameplay" is "Level"; a key without a slash counts as its own folder.
        if (entry.file.bytes.size() <= LargestSeed)
            (entry.kind == Kind::Other ? _otherFiles : _objectFiles)[key.substr(0, key.find('/'))].push_back(
                &entry.file);
    }
}

const ShippedAssets::Entry* ShippedAssets::Find(const std::string& name) const
{
    const auto found = _entries.find(name);
    return found != _entries.end() ? &found->second : nullptr;
}

const ShippedAssets::Entry* ShippedAssets::UserOf(const AssetFile& file) const
{
    const Entry* user = nullptr;
    for (const auto& [name, entry] : _entries) {
        const std::string& text = entry.file.bytes;
        // The opening quote keeps a longer path that ends in the key from matching. The slash lets
        // in references to an asset inside the file, such as "Key/Part".
        const auto names = [&](char ending) { return text.find('"' + file.Key() + ending) != std::string::npos; };
        if (entry.kind != Kind::Other && name != file.name && (names('"') || names('/')) &&
            (!user || text.size() < user->file.bytes.size()))
            user = &entry;
    }
    return user;
}

const AssetFile& ShippedAssets::Pick(bool holdsObjects, Engine::RandomGenerator& random) const
{
    return *AnyOf(AnyOf(holdsObjects ? _objectFiles : _otherFiles, random).second, random);
}

AssetFile ShippedAssets::Mutate(AssetFile file, Engine::RandomGenerator& random)
{
    file.bytes = file.IsJson() ? _mutator.Mutate(std::move(file.bytes), random) : MutateBytes(std::move(file.bytes));
    return file;
}

} // namespace Fuzzers
