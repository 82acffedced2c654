/*
 * Writes JSON for scene objects placed around the player, and checks whether a scene can be built.
 * The pieces end in commas so that they can be joined freely; `ListOf` drops the last one and adds
 * the brackets.
 */
#include "Tests/Support/SceneText.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Scene/SceneBuilder.h"
#include "Tests/Support/Stage.h"

#include <fmt/core.h>

namespace Tests {
namespace {

std::string AroundPlayer(int place, float height)
{
    constexpr float DegreesApart = 30;
    constexpr float Distance = 1.3f;
    // Place 0 is straight ahead at (0, 1.3) in x and z, and each further place is 30 degrees on.
    // Place 12 falls on place 0 again, so more than twelve items would overlap.
    const Engine::Vec3 spot =
        Engine::AroundAxis(Engine::Axis::Up, DegreesApart * static_cast<float>(place)) * Engine::Vec3(0, 0, Distance);
    return fmt::format("[{}, {}, {}]", spot.x, height, spot.z);
}

} // namespace

std::string ListOf(const std::string& objects)
{
    // Cuts at the last comma, so the text must end in one; otherwise part of the last object is
    // lost. An empty text gives "[]".
    return '[' + objects.substr(0, objects.rfind(',')) + ']';
}

std::string ItemsInReach(const std::vector<std::string>& items)
{
    std::string objects;
    for (int number = 1; const std::string& item : items) {
        objects += fmt::format(R"({{"name": "{}", "template": "Items/{}", "position": {}}},)", number, item,
                               AroundPlayer(number, 1.1f));
        ++number;
    }
    return objects;
}

std::string BoxInReach(const std::string& name, int place, const std::string& components, bool isClosed)
{
    // The comma before `components` is written only if there are some, as JSON allows none before
    // a closing brace.
    return fmt::format(R"({{"name": "{}", "position": {}, "components": {{
        "BoxCollider": {{"size": 0.3}}, "InteractiveObject": {{"isClosed": {}}}{}{}}}}},)",
                       name, AroundPlayer(place, 2), isClosed, components.empty() ? "" : ", ", components);
}

std::string FaultsOfScene(const std::string& objects, std::map<std::string, std::string> files)
{
    const bool hasGameplay = objects.find("Level/Gameplay") != std::string::npos;
    files["Checked.json"] = fmt::format(R"({{"type": "Scene", "objects": {}}})",
                                        ListOf(hasGameplay ? objects : objects + R"({"template": "Level/Gameplay"},)"));
    // Must outlive the build, which uses the current asset library. The files given here include
    // the scene to check.
    const Stage stage({.files = std::move(files), .adjust = [](Engine::Options& options) { options.check = true; }});
    try {
        Engine::SceneBuilder().Build(*Engine::AssetLibrary::Current().Load<Engine::Scene>("Checked"));
    } catch (const Engine::DataError& error) {
        return error.what();
    }
    return {};
}

} // namespace Tests
