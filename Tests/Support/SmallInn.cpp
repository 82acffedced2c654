/*
 * Puts together the text of a small scene and its assets, and reports a catch to the running
 * director. The scene is plain JSON text in which objects refer to each other by path, so a
 * renamed object must be renamed wherever a path points to it. The assets are found through the
 * keys that the endings carry.
 */
#include "Tests/Support/SmallInn.h"

#include "CodeBase/NpcBehaviour/Components/BehaviourComponent.h"
#include "CodeBase/NpcBehaviour/NpcDirector.h"
#include "Tests/Support/Game.h"

namespace Tests {

std::string SmallInn()
{
    // The repeated "Bed" supplies the "/Bed1" to "/Bed3" that "taskData" lists, so the count and
    // that list must change together.
    std::string objects = R"(
        {"name": "Gameplay", "template": "Level/Gameplay", "arguments": {
            "taskData": [{"task": "/Bed1", "npc": "/Ann"}, {"task": "/Bed2", "npc": "/Ann"}, {"task": "/Bed3", "npc": "/Ann"}],
            "loseData": [{"npc": "/Ann", "cutsceneStarter": "/Ending1"}, {"npc": "/Bob", "cutsceneStarter": "/Ending2"}],
            "onReceiveAdditionalLife": [{"target": "/Heart", "call": "SetActive", "with": true}]}},
        {"components": {"NavigationMesh": {"size": [50, 4, 50]}}},
        {"name": "Heart", "active": false},
        {"name": "Post", "position": [0, 0, -20], "rotation": [0, 180, 0], "components": {"NpcPointOfInterest": {"duration": [500, 500]}}},
        {"name": "Bed", "template": "Chores/Weeds", "position": [0, 0.15, 5], "repeat": {"count": 3, "step": [8, 0, 0]},
         "arguments": {"messages": [{"proxy": "/Ann", "message": "Watchers/cookCheck1"}],
                       "onCompleted": [{"target": "/Ending3", "call": "CutsceneStarter.Play"}]}},)";
    for (const char* name : {"Ann", "Bob"}) {
        // Doubled braces come out of fmt as single ones; the lone pair takes the name.
        objects += fmt::format(
            R"({{"name": "{}", "template": "Fixtures/Warden", "position": [0, 0, -19], "rotation": [0, 180, 0],
            "arguments": {{"post": "/Post", "errand": "/Post", "round": ["/Post"]}}}},)",
            name);
    }
    for (const int number : {1, 2, 3}) {
        // The number goes in twice, as the end of the name and as "endingNumber". Endings 1 and 2
        // belong to "loseData", and 3 is what the beds play through "onCompleted".
        objects += fmt::format(R"({{"name": "Ending{0}", "children": [{{"name": "Overlay"}}], "components": {{
            "Director": {{}}, "CutsceneStarter": {{"_localizedTimeline": "Curtains/long"}},
            "CutsceneEnding": {{"endingKey": "Hud/ending", "endingSprite": "Pictures/Endings/1", "endingNumber": {0},
                                "cutseneHud": "Overlay"}}}}}},)",
                               number);
    }
    return objects;
}

std::map<std::string, std::string> SmallInnFiles()
{
    // "Curtains/long" in the endings leads to the entry "long" of this table, which names Curtain
    // in both languages.
    return {
        {"Strings/Curtains.json", R"({"type": "AssetTable", "entries": {"long": {"en": "Curtain", "de": "Curtain"}}})"},
        {"Curtain.json", R"({"type": "Timeline", "length": 6})"}};
}

void CatchPlayer(Game& game, std::string_view npc)
{
    auto& npcDirector = game.Service<CodeBase::NpcBehaviour::NpcDirector>();
    npcDirector.SetNpcActive(false);
    npcDirector.OnPlayerCaught(game.Get<CodeBase::NpcBehaviour::Components::BehaviourComponent>(npc), CatchSeconds);
}

} // namespace Tests
