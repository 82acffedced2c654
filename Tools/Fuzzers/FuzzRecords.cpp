// The saved records. Whatever they hold, the menu works and the game that it starts can be played, without an error.
#include "Tests/Support/Game.h"
#include "Tests/Support/Widgets.h"
#include "Tools/Fuzzers/Support/Fuzzer.h"
#include "Tools/Fuzzers/Support/JsonMutator.h"

namespace Fuzzers {
namespace {

using namespace Engine;

/// An input is one object of all records, so that changes reach inside them.
constexpr char SoundRecords[] = R"({
    "AdditionalScenesData": {"isNightUnlocked": true, "Key": "AdditionalScenesData"},
    "CollectibleData": {"collectedItems": [1, 4, 6], "Key": "CollectibleData"},
    "AudioSettings": {"mainVolume": 1.0, "musicVolume": 0.5, "sfxVolume": 0.5, "muteMusic": false, "muteSfx": true},
    "DifficultySettings": {"difficultyID": 2},
    "GraphicsSettings": {"graphicsPresetIndex": 1},
    "InputSettings": {"lookSensX": 10.0, "minSens": 1.0, "maxSens": 15.0, "cameraDumping": true},
    "LanguageSettings": {"locale": "Deutsch"}})";

/// The real menu, without the inn behind it.
constexpr char Menu[] = R"({"type": "Scene", "objects": [
    {"components": {"MainMenuScope": {"parent": "BootstrapScope", "dayNightMenuChanger": "/Look"}}},
    {"name": "Look", "components": {"DayNightMenuChanger": {"dayVolume": "Day", "nightVolume": "Night"}}, "children": [
        {"name": "Day", "components": {"PostVolume": {}}}, {"name": "Night", "components": {"PostVolume": {}}}]}]})";

// Turns each record that is not yet a string into its JSON text, so the object {"difficultyID": 2}
// becomes a string with that text in it. Strings pass as they are, so a record that was changed
// into plain text reaches the game as broken JSON.
std::string AsPreferences(Value::Object records)
{
    for (Value::Member& record : records) {
        if (!record.value.IsString())
            record.value = record.value.ToText();
    }
    return Value(std::move(records)).ToText();
}

// Opens the menu on the given profile and goes through its panels. The clicks depend on their
// order: each "Close" or "Back" leaves the panel that the click before it opened, so that the next
// button can be reached.
void VisitMenu(const Tests::TemporaryFolder& profile)
{
    Tests::Stage menu({.files = {{"Scenes/MainMenu.json", Menu}}, .profile = &profile});
    Require(menu.RunUntil([] { return Tests::IsShown("Play") && !Tests::IsShown("LoadingScreen"); }), "no menu");
    for (const char* button : {"NightToggle", "Collection", "Close", "SelectAct", "Back", "Settings", "Close"})
        Tests::Click(menu, button);
    const std::string errors = menu.TakeErrors();
    Require(errors.empty(), errors);
}

void WalkAbout(const Tests::TemporaryFolder& profile)
{
    Tests::Game game(R"([{"template": "Collectibles/Coin", "position": [0, 0, 2]}])", {.profile = &profile});
    Require(game.RunUntil([&game] { return game.HasControl(); }), "the player gets no control");

    game.hands.MoveMouseBy({40, 0});
    // The records may hold any look sensitivity, so this bounds its effect: 40 units of mouse
    // movement must turn the view by more than 0.1 and less than 90. A NaN fails as well, since no
    // comparison with it holds.
    const float turn = ToEuler(game.player.Eye().Rotation()).y;
    Require(turn > 0.1f && turn < 90, "the view turns too little or too much");
    Require(game.player.WalkTo(Vec3(-1, 0, 0)), "the player cannot walk");
    const std::string errors = game.TakeErrors();
    Require(errors.empty(), errors);
}

} // namespace

std::string Mutate(std::string input, RandomGenerator& random)
{
    JsonMutator mutator;
    mutator.Learn(Value::Parse(SoundRecords));
    // Text that does not parse is replaced by the sound records, and so is one readable input in
    // 20, which keeps long chains of changes from drifting too far.
    return mutator.Mutate(TryParse(input) && !OneIn(20, random) ? input : SoundRecords, random);
}

void Try(std::string_view input)
{
    const std::optional<Value> records = TryParse(input);
    // `AsPreferences` needs members to go through, so a bare list or number is passed over without
    // being counted as a fault.
    if (!records || !records->IsObject())
        return;
    // Each from the same file, since a run may repair what it reads.
    for (const auto run : {VisitMenu, WalkAbout}) {
        const Tests::TemporaryFolder profile;
        profile.Write("preferences.json", AsPreferences(records->AsObject()));
        run(profile);
    }
}

} // namespace Fuzzers
