/*
 * Runs small scenes of quests and checks when they complete, what their rewards do and which one a
 * hint points to. Quest writes the text of one quest with a "Done" child that its reward switches
 * on and a "Marker" child for hints. Meet fulfils conditions by hand, and With reads back which
 * quests have a given child switched on, so most outcomes are compared as a string of quest
 * letters.
 */
#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/QuestsFlow/Components/ManualQuestCondition.h"
#include "CodeBase/QuestsFlow/SceneQuest.h"
#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Localization/LocalizedString.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/SceneText.h"
#include "Tests/Support/Widgets.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Tests {
namespace {

using CodeBase::Interactive::InteractiveObject;
using CodeBase::QuestsFlow::SceneQuest;

// Starts with a comma because Quest appends it to a list of components. Passing "" in its place
// gives a quest without any condition.
constexpr char ByHand[] = R"(, "ManualQuestCondition": {})";

/// Reports before any quest listens.
class MetAlready : public CodeBase::QuestsFlow::Components::ManualQuestCondition {
    // Completes while the object is being created, so a quest that only waited for a signal would
    // miss it.
    void OnCreate() override { CompleteQuest(); }
};

/// A quest whose reward switches on its child "Done".
std::string Quest(char name, const std::string& fields = "", const std::string& components = ByHand)
{
    // The comma after `fields` is added only when there are any, since "marker" always follows.
    // The text ends in a comma as well, so quests can be joined with +.
    return fmt::format(R"({{"name": "{}", "components": {{
            "SceneQuest": {{{}{}"marker": "Marker"}}, "SetObjectActiveReward": {{"obj": "Done", "state": true}}{}}},
        "children": [{{"name": "Done", "active": false}}, {{"name": "Marker", "active": false}}]}},)",
                       name, fields, fields.empty() ? "" : ", ", components);
}

void Meet(Game& game, std::string_view quests)
{
    // The braces make a string of two characters, such as "/A"; with parentheses the same
    // arguments would mean a count and a character. A letter that stands twice completes its
    // condition twice.
    for (const char quest : quests)
        game.Get<CodeBase::QuestsFlow::Components::ManualQuestCondition>(std::string{'/', quest}).CompleteQuest();
}

/// The names of the quests whose child of that name is switched on.
std::string With(const char* child)
{
    // The letters come in the order in which the world lists the quests, not in the order of
    // completion.
    std::string names;
    for (const auto& quest : Engine::World::Current().FindAll<SceneQuest>()) {
        if (quest->Object().Find(child)->IsActive())
            names += quest->Object().Name();
    }
    return names;
}

TEST(SceneQuests, CompleteWhenDependenciesAndConditionsAllow)
{
    const std::string both = R"("dependency": ["/A", "/B"])";
    const std::string afterA = R"("dependency": ["/A"])";
    // `met` lists the conditions fulfilled by hand, in turn, and `done` the quests completed at
    // the end. In the first case "CAA" meets A twice, which must not stand in for B, so C keeps
    // waiting. In the second, C's own condition is met first and still counts when B completes the
    // dependencies.
    const struct {
        const char* what;
        std::string quests, met, done;
    } cases[] = {
        {"waits for every dependency", Quest('A') + Quest('B') + Quest('C', both), "CAA", "A"},
        {"counts what was met earlier", Quest('A') + Quest('B') + Quest('C', both), "CAB", "ABC"},
        {"or for any one", Quest('A') + Quest('B') + Quest('C', both + R"(, "dependencyOR": true)"), "BC", "BC"},
        {"counts what was met before it listened", Quest('A', "", R"(, "MetAlready": {})") + Quest('B', afterA), "B",
         "AB"},
        {"an ending leads nowhere", Quest('A', R"("isEnding": true)") + Quest('B', afterA), "AB", "A"},
        {"a dependent without conditions waits", Quest('A') + Quest('B', afterA, ""), "", ""},
        {"completion at the start reaches the whole list",
         Quest('B', afterA, "") + Quest('A', "", "") + Quest('C', afterA, "") + Quest('D', afterA), "D", "BACD"},
    };
    for (const auto& [what, quests, met, done] : cases) {
        // MetAlready exists only in these tests, so it is added to the type catalog under the name
        // that the scene text uses.
        Game game(ListOf(quests),
                  {.extraTypes = [](Engine::TypeCatalog& catalog) { catalog.AddAs<MetAlready>("MetAlready"); }});
        Meet(game, met);
        EXPECT_EQ(With("Done"), done) << what;
    }
}

TEST(SceneQuests, RewardOnlyOnce)
{
    Game game(ListOf(Quest('A') + Quest('B') + Quest('C', R"("dependency": ["/A", "/B"], "dependencyOR": true)", "")));
    Meet(game, "A");
    // C was completed by A alone. Its reward is undone by hand, so that a second one, set off by
    // B, would show.
    game.Object("/C/Done").SetActive(false);
    Meet(game, "B");
    EXPECT_EQ(With("Done"), "AB");
    EXPECT_FALSE(game.Get<SceneQuest>("/C").IsActive());
}

TEST(SceneQuests, AnOpeningRewardsLineIsHeard)
{
    Game game(ListOf(
        Quest('A', "", R"(, "MessageSendReward": {"messageSender": "/Gameplay/Thoughts", "key": "Lines/one"})")));
    // The quest has no dependency and no condition, so it completes as the scene starts, and its
    // message must not be lost that early.
    EXPECT_EQ(game.Message(), "One");
}

TEST(SceneQuests, FollowWhatThePlayerDoes)
{
    Game game(ListOf(ItemsInReach({"Apple", "Cheese"}) + BoxInReach("Lever", 0, "") + BoxInReach("Door", 1, "", true) +
                     Quest('A', "", R"(, "InventoryTakenObject": {"itemID": 14})") +
                     Quest('B', "", R"(, "InteractiveObjectQuestCondition": {"interactiveObject": "/Lever"},
                        "UnlockInteractiveObjectReward": {"interactiveObject": "/Door"},
                        "SetActiveInteractiveComponentReward": {"interactiveObject": "/Lever", "state": false})") +
                     Quest('C', "", R"(, "OnTriggerCondition": {},
                        "BoxCollider": {"isTrigger": true, "center": [0, 0, -4], "size": 2})")));
    game.player.Use("/1");
    EXPECT_EQ(With("Done"), "") << "neither another item nor the floor in the trigger counts";
    game.player.Use("/2");
    game.player.Use("/Lever");
    // Completing B runs all of its rewards: the door is unlocked and the lever switched off,
    // besides "Done".
    EXPECT_FALSE(game.Get<InteractiveObject>("/Door").IsClosed());
    EXPECT_FALSE(game.Get<InteractiveObject>("/Lever").IsActive());
    game.player.WalkTo({0, 0, -4});
    EXPECT_EQ(With("Done"), "ABC");
}

TEST(SceneQuests, AnAdMarksTheMostUrgentOneUntilItIsDone)
{
    Game game(ListOf(Quest('A', R"("priority": 5)") + Quest('B', R"("priority": 2)") + Quest('C', R"("priority": 2)") +
                     Quest('D', R"("priority": 1, "dependency": ["/A"])")));
    game.hands.Press(Engine::Key::H);
    game.CloseAd();
    // A lower number is more urgent. D has 1 but still waits for A, B and C share 2, and the one
    // that stands first is taken.
    EXPECT_EQ(With("Marker"), "B");
    EXPECT_FALSE(IsShown("Buttons/Hint"));

    Meet(game, "A");
    game.hands.Press(Engine::Key::H);
    // Meeting A makes D available, and it is more urgent than B. Even so, the key brings no new ad
    // while B's marker is showing.
    EXPECT_FALSE(game.IsAdUp());

    Meet(game, "B");
    EXPECT_TRUE(IsShown("Buttons/Hint"));
    game.hands.Press(Engine::Key::H);
    game.CloseAd();
    // B's marker has gone with its quest, and the next ad goes to D rather than C.
    EXPECT_EQ(With("Marker"), "D");
}

TEST(SceneQuests, AHintSaysInWordsWhatItsMarkerIsFor)
{
    Game game(ListOf(Quest('A', R"("hintKey": "Hints/findWhetstone")")));
    game.hands.Press(Engine::Key::H);
    game.CloseAd();
    EXPECT_EQ(With("Marker"), "A");
    EXPECT_TRUE(IsShown("HintPanel"));
    // The key holds the table and the entry, parted by a slash. Looking the words up here keeps
    // the test valid when they are reworded.
    EXPECT_EQ(TextOf("HintPanel/Text"), Engine::LocalizedString("Hints", "findWhetstone").Text());

    Meet(game, "A");
    EXPECT_FALSE(IsShown("HintPanel"));
}

// A marker drawn through walls can seem to stand in one, so the hint also says where it is.
TEST(SceneQuests, AHintNamesThePlaceOfItsFirstShownMarkerThatStandsInOne)
{
    // The shelf's marker is itself switched on but lies below "Taken", which is off, so it is not
    // shown. The table's marker has only itself to be switched on.
    const std::string places = R"({"name": "Shelf", "components": {"PlaceName": {"words": "Places/hallSideboard"}},
                                   "children": [{"name": "Taken", "active": false, "children": [{"name": "Marker"}]}]},
                                  {"name": "Table", "components": {"PlaceName": {"words": "Places/landingTable"}},
                                   "children": [{"name": "Marker", "active": false}]},)";
    const struct {
        const char* what;
        std::string markers;
        const char* place;
    } cases[] = {
        {"past one in no place and one below a taken item", R"("markers": ["/Shelf/Taken/Marker", "/Table/Marker"])",
         "landingTable"},
        {"none when no marker stands in a place", R"("markers": ["/Shelf/Taken/Marker"])", nullptr},
    };
    for (const auto& [what, markers, place] : cases) {
        // `markers` is added to the single marker that Quest always writes. That one stands in no
        // named place, so the search has to go on past it.
        Game game(ListOf(places + Quest('A', R"("hintKey": "Hints/findBlade", )" + markers)));
        game.hands.Press(Engine::Key::H);
        game.CloseAd();
        EXPECT_EQ(TextOf("HintPanel/Text"), Engine::LocalizedString("Hints", "findBlade").Text()) << what;
        // A hidden place line is read as empty text, so both cases go through the same comparison.
        EXPECT_EQ(IsShown("HintPanel/Place") ? TextOf("HintPanel/Place") : "",
                  place ? Engine::LocalizedString("Places", place).Text() : "")
            << what;
    }
}

} // namespace
} // namespace Tests
