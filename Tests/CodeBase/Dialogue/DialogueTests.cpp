/*
 * Plays dialogues in a running game, from using the speaker to the last click on Next, and checks
 * who learns of the end. The scenes are JSON text: Node writes one entry, Ann puts a list of them
 * into an object that carries several listeners, and WasHeard reads the quest condition among
 * these. A sound dialogue is run twice and broken off in two ways. Faulty ones have to be reported
 * both by the scene check and in play.
 */
#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "CodeBase/QuestsFlow/Components/DialogueEndQuestCondition.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/SceneText.h"
#include "Tests/Support/Widgets.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Tests {
namespace {

using CodeBase::Interactive::InteractiveObject;

// With key 0 the id doubles as the key, so Node(2, "") speaks entry 2 of the table, while Node(3,
// "", 44) asks for entry 44. The text ends in a comma, so that nodes can be joined with a plus.
std::string Node(int id, std::string_view children, int key = 0)
{
    return fmt::format(R"({{"dialogueNodeID": {}, "table": "Lines", "key": {}, "actorKey": 9, "childrenId": [{}]}},)",
                       id, key ? key : id, children);
}

/// "/Ann" starts with node 1 and its children 2 and 3. At the end she hides "/Sign" and makes "/Gift" usable.
std::string Ann(const std::string& nodes, bool canRunOnce = true)
{
    // No comma stands between startNode and nodes because Node already ends with one. Node 1 links
    // to 2 and 3, so `nodes` has to supply both unless a broken link is wanted.
    return BoxInReach("Ann", 0,
                      fmt::format(R"("AudioSource": {{}}, "MessageSender": {{}},
        "DialogueStarter": {{"canRunOnce": {}, "container": {{"type": "DialogueContainer", "startNode": {} "nodes": {}}}}},
        "DialogueEndEvent": {{"actions": [{{"target": "/Sign", "call": "SetActive", "with": false}}]}},
        "DialogEndInteractiveActivator": {{"interactiveObject": "/Gift"}},
        "DialogueEndQuestCondition": {{"dialogueStarter": "."}})",
                                  canRunOnce, Node(1, "2, 3"), ListOf(nodes))) +
           R"({"name": "Sign"}, {"name": "Gift", "components": {"InteractiveObject": {"isActive": false}}},)";
}

// Node 3 is listed first but is the second child of node 1. The path 1, 2 is therefore decided by
// the order of the children, not by that of the list.
const std::string Sound = Node(3, "2") + Node(2, "");

bool WasHeard(const Game& game)
{
    return game.Get<CodeBase::QuestsFlow::Components::DialogueEndQuestCondition>("/Ann").IsCompleted();
}

TEST(Dialogue, FollowsTheFirstChildAndTellsItsListenersOnce)
{
    Game game(ListOf(Ann(Sound, false)));
    for (const bool isFirstTime : {true, false}) {
        // Shown again before both rounds, so that in the second it stays visible unless the end
        // event fires once more.
        game.Object("/Sign").SetActive(true);
        game.player.Use("/Ann");
        EXPECT_TRUE(game.HasPointer());
        EXPECT_FALSE(IsShown("InventoryView"));
        for (const char* phrase : {"Ann: One", "Ann: Two"}) {
            EXPECT_EQ(TextOf("DialogueView/Phrase"), phrase);
            Click(game, "DialogueView/Next");
        }
        EXPECT_TRUE(game.HasControl());
        EXPECT_TRUE(IsShown("InventoryView"));
        EXPECT_EQ(game.Object("/Sign").IsActive(), !isFirstTime);

        game.player.Tap();
        EXPECT_FALSE(IsShown("DialogueView")) << "interaction stays off for a moment";
        game.RunFor(0.5f);
    }
    EXPECT_TRUE(WasHeard(game));
    EXPECT_TRUE(game.Get<InteractiveObject>("/Gift").IsActive());
}

TEST(Dialogue, BrokenOffItDoesNotCountAndStartsOver)
{
    Game game(ListOf(Ann(Sound)));
    const std::function<void()> interruptions[] = {
        [&] { game.hands.Press(Engine::Key::Q); },
        [&] { game.Service<CodeBase::Player::IPlayerHandler>().PlayerCaught(); }};
    for (const auto& interrupt : interruptions) {
        game.player.Use("/Ann");
        EXPECT_EQ(TextOf("DialogueView/Phrase"), "Ann: One");
        // Moves on to the second phrase, so that finding "Ann: One" in the next round proves a
        // fresh start.
        Click(game, "DialogueView/Next");
        interrupt();
        game.RunFor(0.6f);
        EXPECT_TRUE(game.HasControl());
        EXPECT_FALSE(WasHeard(game));
    }

    // Ann may run only once here, so this also shows that the two interrupted attempts did not use
    // up her run.
    game.player.Use("/Ann");
    Click(game, "DialogueView/Next");
    Click(game, "DialogueView/Next");
    EXPECT_TRUE(WasHeard(game));
    EXPECT_FALSE(game.Get<InteractiveObject>("/Ann").IsActive()) << "it can run only once";
}

TEST(Dialogue, AFaultyOneIsReportedAndLeavesThePlayerAlone)
{
    // The second case runs 1, 2, 3 and back to 2, and the fault is expected at node 3, whose link
    // closes the circle.
    const std::pair<std::string, const char*> cases[] = {
        {Node(2, ""), "node 1: no node has the id 3"},
        {Node(2, "3") + Node(3, "2"), "node 3: the link to node 2 closes a cycle"},
        {Node(2, "") + Node(3, "", 44), R"(node 3: the table "Lines" has no entry 44)"},
    };
    for (const auto& [nodes, fault] : cases) {
        EXPECT_NE(FaultsOfScene(Ann(nodes)).find(fault), std::string::npos) << fault;
        Game game(ListOf(Ann(nodes)));
        game.player.Use("/Ann");
        EXPECT_NE(game.TakeErrors().find(fault), std::string::npos) << fault;
        EXPECT_TRUE(game.HasControl());
    }
}

} // namespace
} // namespace Tests
