#include "Engine/Host/AssetCheck.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Project.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/SceneBuilder.h"
#include "Engine/Scene/Template.h"

#include <fmt/core.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

namespace Engine {
namespace {

void CheckAsset(Asset& asset, SceneBuilder& builder)
{
    if (const auto* scene = dynamic_cast<const Scene*>(&asset))
        builder.Build(*scene);
    else if (const auto* objectTemplate = dynamic_cast<const Template*>(&asset))
        builder.Build(*objectTemplate, {});

    try {
        asset.Check();
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", asset.File(), error.what()));
    }
}

bool IsScene(AssetLibrary& library, const std::string& key)
{
    try {
        return dynamic_cast<const Scene*>(library.Load<Asset>(key).get()) != nullptr;
    } catch (const DataError&) {
        // It cannot be read at all, which is reported under its own name.
        return true;
    }
}

void CheckProject(AssetLibrary& library, std::vector<std::string>& faults)
{
    const Project& project = library.Settings();
    const auto expect = [&](std::string_view field, const std::string& key) {
        if (!library.Contains(key))
            faults.push_back(fmt::format("{}: {}: no asset \"{}\"", project.File(), field, key));
    };
    for (const std::string& scene : project.scenes) {
        expect("scenes", scene);
        if (library.Contains(scene) && !IsScene(library, scene))
            faults.push_back(fmt::format("{}: scenes: \"{}\" is no scene", project.File(), scene));
    }
    for (const auto& [shortKey, key] : project.keys)
        expect("keys." + shortKey, key);
}

/// Each line of `problem` that is not listed yet.
void AddLines(const std::string& problem, std::vector<std::string>& faults)
{
    std::istringstream lines(problem);
    for (std::string line; std::getline(lines, line);) {
        if (std::ranges::find(faults, line) == faults.end())
            faults.push_back(line);
    }
}

/// The keys of the templates that a scene or template names, from its text alone.
void AddTemplatesNamedIn(const std::string& text, std::set<std::string>& keys)
{
    static const std::regex named(R"re("template"\s*:\s*"([^"\\]+)")re");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), named); match != std::sregex_iterator(); ++match)
        keys.insert((*match)[1]);
}

/// The same, from data that could be parsed.
void AddTemplatesNamedIn(const Value& data, std::set<std::string>& keys)
{
    if (data.IsArray()) {
        for (const Value& item : data.AsArray())
            AddTemplatesNamedIn(item, keys);
    } else if (data.IsObject()) {
        for (const Value::Member& member : data.AsObject()) {
            if (member.name == "template" && member.value.IsString())
                keys.insert(member.value.AsString());
            AddTemplatesNamedIn(member.value, keys);
        }
    }
}

} // namespace

std::vector<std::string> WithoutEchoes(std::vector<std::string> faults)
{
    // Copies, not views: a short fault keeps its text inside the string, and moving the string takes it along.
    const std::set<std::string, std::less<>> listed(faults.begin(), faults.end());
    const auto isEcho = [&listed](std::string_view fault) {
        for (std::size_t colon = fault.find(": "); colon != std::string_view::npos;
             colon = fault.find(": ", colon + 2)) {
            if (listed.contains(fault.substr(colon + 2)))
                return true;
        }
        return false;
    };
    std::vector<std::string> kept;
    for (std::string& fault : faults) {
        if (!isEcho(fault))
            kept.push_back(std::move(fault));
    }
    return kept;
}

std::vector<std::string> CheckAssets()
{
    AssetLibrary& library = AssetLibrary::Current();
    std::vector<std::string> faults;
    std::set<std::string> parts;
    // What cannot be parsed comes first, for much of what else fails may only follow from it: a template that a
    // broken scene uses, judged alone, lacks the arguments that the scene gives it.
    const auto unreadable = library.UnreadableFiles();
    const auto followsFromThem = [&unreadable](std::string_view problem) {
        return std::ranges::any_of(unreadable, [problem](const auto& file) {
            return problem.find(file.second.fault) != std::string_view::npos;
        });
    };
    for (const auto& [path, file] : unreadable) {
        faults.push_back(file.fault);
        AddTemplatesNamedIn(file.text, parts);
    }
    if (!library.SettingsFault().empty()) {
        // Every other asset is read against its layers and keys.
        AddLines(library.SettingsFault(), faults);
        return WithoutEchoes(std::move(faults));
    }

    std::map<std::string, std::string> problems;
    for (const std::string& key : library.Keys()) {
        SceneBuilder builder;
        AssetPtr<Asset> asset;
        try {
            asset = library.Load<Asset>(key);
            CheckAsset(*asset, builder);
        } catch (const DataError& error) {
            problems[key] = error.what();
            // A build that stopped at a template that cannot be parsed has not come to the others.
            const auto* objects = dynamic_cast<const ObjectData*>(asset.get());
            if (objects && followsFromThem(error.what()))
                AddTemplatesNamedIn(objects->Data(), parts);
        }
        parts.insert(builder.TemplatesUsed().begin(), builder.TemplatesUsed().end());
    }

    CheckProject(library, faults);
    for (const auto& [key, problem] : problems) {
        // A template that is part of something else may rely on its surroundings, and was judged there.
        if (!parts.contains(key))
            AddLines(problem, faults);
    }
    std::ranges::move(Localization::Current().StrayTextFaults(), std::back_inserter(faults));
    return WithoutEchoes(std::move(faults));
}

} // namespace Engine
