/*
 * Tries a changed asset in two steps. `Check` loads it and builds a scene around it under the
 * check option, to sort out what is refused outright; `Play` then runs the real game with it. Both
 * take their files from `SetupFor`, except that `Check` gives a file that is not JSON a stage with
 * nothing but itself. The scene around an asset comes from `SceneFor`, which searches the shipped
 * files and remembers its answer.
 */
#include "Tools/Fuzzers/Support/Trials.h"

#include "CodeBase/Interactive/InteractiveObject.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Scene/SceneBuilder.h"
#include "Engine/Timeline/Director.h"
#include "Tests/Support/Eyes.h"

#include <cstdlib>

namespace Fuzzers {
namespace {

using namespace Engine;
using Kind = ShippedAssets::Kind;

constexpr float LongFrame = 0.1f;
constexpr int MostFramesToStart = 60;
// With the 60 frames to start, an input costs at most 60 + 16 + 8 + 8 = 92 frames.
constexpr int FramesToRun = 8;

/// Takes the errors that its application logs, which here are the right answer.
struct ForgivingStage : Tests::Stage {
    using Stage::Stage;
    // Runs before the destructor of `Stage`, which therefore finds no errors left.
    ~ForgivingStage() override { TakeErrors(); }

    void RunLongFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            App().Frame(LongFrame);
    }
};

/// A floor and a player, with an instance of that template ahead, if there is one.
std::string SmallScene(const std::string& templateKey)
{
    // The gameplay template is in every such scene already, so it is not added a second time. The
    // last place in the list is then null.
    const bool hasInstance = !templateKey.empty() && templateKey != "Level/Gameplay";
    return fmt::format(R"({{"type": "Scene", "objects": [{{"template": "Level/Gameplay"}},
        {{"name": "Floor", "components": {{"BoxCollider": {{"size": [12, 1, 12], "center": [0, -0.5, 0]}}}}}},
        {{"name": "Navigation", "components": {{"NavigationMesh": {{"size": [6, 2, 6]}}}}}}, {}]}})",
                       hasInstance ? fmt::format(R"({{"template": "{}", "position": [0, 0, 2]}})", templateKey)
                                   : "null");
}

bool Builds(const std::string& scene)
{
    ForgivingStage stage("[]", {.files = {{"Trial.json", scene}}});
    try {
        SceneBuilder().Build(*AssetLibrary::Current().Load<Scene>("Trial"));
        return true;
    } catch (const DataError&) {
        return false;
    }
}

/// The text of the smallest scene in which the shipped file finds everything that it refers to.
const std::string& SceneFor(const AssetFile& file)
{
    static std::map<std::string, std::string> scenes;
    // Entered at once with the plain scene, which stays the answer if the search finds nothing
    // better. A later call for the same name finds the entry and skips the search.
    const auto [scene, isNew] = scenes.try_emplace(file.name, SmallScene({}));
    const ShippedAssets& shipped = ShippedAssets::Get();
    // Climbs from the file to its smallest user, then to that one's, until a template builds on
    // its own or a scene is reached. A picture might lead to a template that needs more than the
    // small scene has, and from there to the level that holds it.
    for (auto* entry = isNew ? shipped.Find(file.name) : nullptr; entry; entry = shipped.UserOf(entry->file)) {
        if (entry->kind == Kind::Template && Builds(SmallScene(entry->file.Key())))
            return scene->second = SmallScene(entry->file.Key());
        if (entry->kind == Kind::Scene && entry->file.Key() != "Scenes/Startup")
            return scene->second = entry->file.bytes;
    }
    return scene->second;
}

/// The start-up leads to the menu's scene, so the scene for the trial takes that place.
Tests::Setup SetupFor(const AssetFile& file)
{
    // The name must be that of a shipped file, since `Find` gives null for others; the fuzzer's
    // `Try` sees to that first.
    const bool isLevel = ShippedAssets::Get().Find(file.name)->kind == Kind::Scene && file.Key() != "Scenes/Startup";
    return {.files = {{file.name, file.bytes}, {"Scenes/MainMenu.json", isLevel ? file.bytes : SceneFor(file)}}};
}

/// Returns what is wrong, or nothing.
std::string Inspect(const AssetFile& file)
{
    AssetLibrary& library = AssetLibrary::Current();
    try {
        const std::optional<Value> document = file.IsJson() ? TryParse(file.bytes) : std::nullopt;
        const Value* bundled = document ? document->Find("assets") : nullptr;
        if (bundled && bundled->IsObject()) {
            // A bundle's parts are assets of their own, each loaded by the file's key, a slash and
            // the member's name.
            for (const Value::Member& member : bundled->AsObject())
                library.Load<Asset>(file.Key() + '/' + member.name)->Check();
        } else {
            library.Load<Asset>(file.Key())->Check();
        }
        // Only for JSON, since `Check` provides no menu scene for other files.
        if (file.IsJson())
            SceneBuilder().Build(*library.Load<Scene>("Scenes/MainMenu"));
        return {};
    } catch (const DataError& error) {
        return error.what();
    }
}

} // namespace

bool Check(const AssetFile& file)
{
    Tests::Setup setup = file.IsJson() ? SetupFor(file) : Tests::Setup{.files = {{file.name, file.bytes}}};
    setup.adjust = [](Options& options) { options.check = true; };
    try {
        const ForgivingStage stage(setup);
        // A broken rule does not keep the game from running; these do.
        const std::string faults = Inspect(file);
        // Looked for anywhere in the message. An empty message or any other complaint lets the
        // file through to `Play`.
        for (const char* refusal : {"expected ", "parse error", "unknown ", "no object", "no asset", "but missing"}) {
            if (faults.find(refusal) != std::string::npos)
                return false;
        }
        return true;
    } catch (const DataError&) {
        return false;
    }
}

void Play(const AssetFile& file)
{
    // Optional, so that a failed start can be caught here while the stage itself lives on to the
    // end of the function.
    std::optional<ForgivingStage> stage;
    try {
        stage.emplace(std::getenv("TIPTOE_FUZZ_DRAW") ? Tests::InWindow(SetupFor(file), 64, 36) : SetupFor(file));
    } catch (const DataError&) {
        return;
    }

    World& world = World::Current();
    // Stops waiting after 60 frames, and the trial goes on in whatever scene is there by then.
    for (int frame = 0; frame < MostFramesToStart && world.SceneKey() != "Scenes/MainMenu"; ++frame)
        stage->RunLongFrames(1);
    stage->RunLongFrames(2 * FramesToRun);

    // Not released again here, so the key stays down while things are used and timelines play.
    InputDevices::Current().FeedButton(Key::W, true);
    for (const auto& usable : world.FindAll<CodeBase::Interactive::InteractiveObject>())
        Guarded([&usable] { usable->Interact(); });
    stage->RunLongFrames(FramesToRun);

    // Looked up only now, so directors that appeared through the uses above are played too.
    for (const auto& director : world.FindAll<Director>())
        Guarded([&director] { director->Play(); });
    stage->RunLongFrames(FramesToRun);
}

} // namespace Fuzzers
