/*
 * Sets off the parrot, the bell and the ale tap as a player or a watcher would, and checks who
 * reacts. The fixture is itself the running game: it counts the calls for attention of one chosen
 * decoy, while the tests move the player and the watchers about by hand.
 */
#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/NpcBehaviour/Components/NpcDecoy.h"
#include "Tests/Support/Pockets.h"
#include "Tests/Support/SceneText.h"
#include "Tests/Support/Watchers.h"
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

/// The decoys and the watchers in an open field, where the watchers stand still for lack of a mesh to walk on.
class Decoys : public Game, public Engine::Owner {
public:
    explicit Decoys(const std::string& decoy)
        : Game(ListOf(std::string(IdleGameplay) + R"({"template": "Level/Decoys"}, {"template": "Level/Watchers"},)"),
               WithIdleDirector())
    {
        // Only the decoy named in the constructor is counted, so a test that needs another one
        // builds another game.
        Get<CodeBase::NpcBehaviour::Components::NpcDecoy>("/Decoys/" + decoy).OnDrawAttention.Subscribe(this, [this] {
            ++calls;
        });
    }

    void PassTheParrot()
    {
        // Putting the player back at the start makes each pass a new approach from z 4.5 to z 7.
        player.PlaceAt({0, 0, 4.5f});
        ASSERT_TRUE(player.WalkTo({0, 0, 7}));
    }

    int calls = 0;
};

TEST(Decoys, TheParrotCallsEveryTimeUntilItIsFed)
{
    Decoys game("Parrot");
    game.PassTheParrot();
    game.PassTheParrot();
    EXPECT_EQ(game.calls, 2);

    game.Get<CodeBase::Interactive::InteractiveObject>("/Decoys/Apple").Interact();
    game.player.PlaceAt({1.4f, 0, 4});
    game.player.Use("/Decoys/Parrot");
    // The apple was picked up and then given away, so the pockets are empty again.
    EXPECT_EQ(Pockets(), "- - - - - -");
    game.PassTheParrot();
    EXPECT_EQ(game.calls, 2);
}

TEST(Decoys, TheParrotGreetsTheInnkeeperAloneAndOnce)
{
    Decoys game("Parrot");
    // Far from the parrot, so that only the watcher moved below can set off the greeting.
    game.player.PlaceAt({0, 0, -25});
    const Engine::SceneObject& greeting = game.Object("/Decoys/ParrotGreeting");
    // The cook has to come first: he must leave the greeting unused, and the innkeeper then uses
    // it up.
    for (const std::string npc : {"Cook", "Innkeeper"}) {
        game.Object("/Watchers/" + npc).SetPosition({0, 0, 3});
        game.Step(3);
        EXPECT_EQ(IsShown("HUD/DialogueMessage"), npc == "Innkeeper");
        EXPECT_EQ(greeting.IsActive(), npc != "Innkeeper");
    }
}

TEST(Decoys, TheBellAndSpiltAleCallTheCook)
{
    // The bell is used by its Swing child, while the call is raised by the object above it.
    for (const auto& [decoy, path] : {std::pair{"Bell", "/Decoys/Bell/Swing"}, {"AleTap", "/Decoys/AleTap"}}) {
        Decoys game(decoy);
        game.player.PlaceAt({7, 0, -2});
        game.player.Use(path);
        EXPECT_EQ(game.calls, 1) << decoy;
        EXPECT_EQ(StateOf(game.Object("/Watchers/Cook")), "CheckDecoy") << decoy;
    }
}

} // namespace
} // namespace Tests
