/*
 * Plays the inventory as a player would: items in the scene are used to pick them up, digit keys
 * or taps select a slot, and F throws what is selected. The pockets are compared as one line of
 * text with a word for each slot, a dash for an empty one and brackets around the selected one.
 * Scene items are called /1, /2 and so on in the order listed, which is not the slot they end up
 * in. Other tests cover the slot earned by an ad, objects that give items, and recipes that merge
 * them.
 */
#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Inventory/IInventorySystem.h"
#include "CodeBase/Inventory/IInventoryViewProxy.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Pockets.h"
#include "Tests/Support/SceneText.h"
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using CodeBase::Inventory::IInventorySystem;
using Engine::Key;

// Uses the items one straight after another and then runs three frames before the caller reads the
// pockets. Where each item has to settle before the next, call it once for each, as the merging
// test does.
void Take(Game& game, std::initializer_list<int> items)
{
    for (const int item : items)
        game.player.Use("/" + std::to_string(item));
    game.Step(3);
}

TEST(Inventory, SelectingNamesTheItemUntilItIsUnselected)
{
    Game game(ListOf(ItemsInReach({"Apple", "Bread"})));
    Take(game, {1, 2});
    EXPECT_EQ(Pockets(), "Apple Bread - - - -");
    EXPECT_FALSE(game.Object("/1").IsActive());

    game.hands.Press(Key::Digit2);
    EXPECT_EQ(Pockets(), "Apple [Bread] - - - -");
    EXPECT_EQ(game.Message(), "Loaf of bread");
    // The item's name is shown for a limited time and is gone after 2.1 seconds, though the item
    // stays selected.
    game.RunFor(2.1f);
    EXPECT_EQ(game.Message(), "");

    // The same key, an empty slot's key and a catch all clear the selection.
    const std::function<void()> clearings[] = {
        [&] { game.hands.Press(Key::Digit1); }, [&] { game.hands.Press(Key::Digit5); },
        [&] { game.Service<CodeBase::Player::IPlayerHandler>().PlayerCaught(); }};
    // Each round relies on the one before having cleared the selection: with Apple still selected,
    // this Digit1 would unselect it instead.
    for (const auto& clear : clearings) {
        game.hands.Press(Key::Digit1);
        EXPECT_EQ(Pockets(), "[Apple] Bread - - - -");
        clear();
        EXPECT_EQ(Pockets(), "Apple Bread - - - -");
    }
}

TEST(Inventory, AFullOneDropsTheSelectedItemOrElseTheFirst)
{
    Game game(ListOf(ItemsInReach({"Apple", "Bread", "Cheese", "Mug", "Crank", "OilCan", "Lockpick", "GateKey"})));
    // Seven items meet six slots with nothing selected, so the seventh pushes Apple out of the
    // first slot and takes its place.
    Take(game, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(Pockets(), "Lockpick Bread Cheese Mug Crank OilCan");
    const Engine::SceneObject& eye = game.player.Eye();
    // The dropped item appears half a unit in front of the eye; the tolerance allows for the start
    // of its fall.
    EXPECT_LT(glm::distance(game.Object("/1").Position(), eye.Position() + eye.Forward() * 0.5f), 0.1f);

    // With Mug selected, the next item replaces it in slot 4 and not the first one, and the
    // selection is gone afterwards.
    game.hands.Press(Key::Digit4);
    Take(game, {8});
    EXPECT_EQ(Pockets(), "Lockpick Bread Cheese GateKey Crank OilCan");
    EXPECT_TRUE(game.Object("/4").IsActive());
}

TEST(Inventory, AnItemPushedOutBeforeAWallStaysOnThePlayersSide)
{
    // The wall is 0.1 deep around z 5.05, so its near face is at 5. The player stands at 4.7, and
    // a drop half a unit ahead would land at 5.2, behind the wall.
    Game game(ListOf(ItemsInReach({"Apple", "Bread", "Cheese", "Mug", "Crank", "OilCan", "Lockpick"}) +
                     R"({"position": [0, 1.5, 5.05], "components": {"BoxCollider": {"size": [4, 3, 0.1]}}},)"));
    Take(game, {1, 2, 3, 4, 5, 6});
    game.player.PlaceAt({0, 0, 4.7f});
    // Called directly, so that the player stays by the wall and need not aim at the item.
    game.Get<CodeBase::Interactive::InteractiveObject>("/7").Interact();
    game.RunFor(2);
    EXPECT_LT(game.Object("/1").Position().z, 5);
    EXPECT_NEAR(game.Object("/1").Position().y, 0, 0.05f);
}

TEST(Inventory, AThrownItemFallsAndCanBeTakenAgain)
{
    Game game(ListOf(ItemsInReach({"Apple"})));
    Take(game, {1});
    game.hands.Press(Key::F);
    EXPECT_EQ(Pockets(), "Apple - - - - -") << "nothing was selected";

    game.hands.Press(Key::Digit1);
    game.Service<CodeBase::Inventory::IInventoryViewProxy>().Hide();
    game.hands.Press(Key::F);
    EXPECT_EQ(Pockets(), "[Apple] - - - - -") << "an activity has hidden the bar";

    game.Service<CodeBase::Inventory::IInventoryViewProxy>().Show();
    game.hands.Press(Key::F);
    EXPECT_EQ(Pockets(), "- - - - - -");
    // The item cannot be used right after the throw. Once it has come to rest on the floor it can,
    // as the end of the test shows.
    EXPECT_FALSE(game.Get<CodeBase::Interactive::InteractiveObject>("/1").IsActive());
    game.RunFor(1);
    EXPECT_NEAR(game.Object("/1").Position().y, 0, 0.05f);

    ASSERT_TRUE(game.player.WalkTo({0, 0, -1}));
    Take(game, {1});
    EXPECT_EQ(Pockets(), "Apple - - - - -");
}

TEST(Inventory, OnlyAWatchedAdEarnsTheSeventhSlot)
{
    Game game(ListOf(ItemsInReach({"Apple", "Bread", "Cheese", "Mug", "Crank", "OilCan", "Lockpick"})));
    // With six slots the seventh key asks for an ad. Closing it unwatched adds nothing, and the
    // key can ask again.
    game.hands.Press(Key::Digit7);
    game.CloseAd(false);
    EXPECT_EQ(Pockets(), "- - - - - -");

    game.hands.Press(Key::Digit7);
    game.CloseAd();
    EXPECT_FALSE(IsShown("AddSlot"));
    Take(game, {1, 2, 3, 4, 5, 6, 7});
    // The same key now selects the seventh slot and must not bring up another ad.
    game.hands.Press(Key::Digit7);
    EXPECT_EQ(Pockets(), "Apple Bread Cheese Mug Crank OilCan [Lockpick]");
    EXPECT_FALSE(game.IsAdUp());
}

TEST(Inventory, OnAPhoneTheSlotsAndTheButtonAfterThemAreTapped)
{
    Game game(ListOf(ItemsInReach({"Apple"})), {.phone = true});
    Take(game, {1});
    Click(game, "Slots/Slot");
    EXPECT_EQ(Pockets(), "[Apple] - - - - -");
    EXPECT_EQ(FindShown("Slots")->Children().back()->Name(), "AddSlot");

    Click(game, "AddSlot");
    game.CloseAd();
    // The new slot joins at the end and the selection survives the ad.
    EXPECT_EQ(Pockets(), "[Apple] - - - - - -");
}

TEST(Inventory, AGiverGivesOnceAndAnUnknownIdGivesNothing)
{
    Game game(ListOf(BoxInReach("Tree", 0, R"("AddInventoryObject": {"addedObjectID": 13})") +
                     BoxInReach("Void", 1, R"("AddInventoryObject": {"addedObjectID": 99})")));
    // The tree gives its Apple on the first use only, and the id 99 belongs to no item, so three
    // uses leave one item and one error.
    for (const char* giver : {"/Tree", "/Tree", "/Void"}) {
        game.player.Use(giver);
        game.Step(3);
    }
    EXPECT_EQ(Pockets(), "Apple - - - - -");
    EXPECT_NE(game.TakeErrors().find("no item has the config id 99"), std::string::npos);

    // An item made at run time can be thrown and taken like any other.
    game.hands.Press(Key::Digit1);
    game.hands.Press(Key::F);
    ASSERT_TRUE(game.player.WalkTo({0, 0, -1}));
    game.RunFor(1);
    // An item that was given has no numbered object in the scene; once thrown, it is found under
    // its own name.
    game.player.Use("/Apple");
    EXPECT_EQ(Pockets(), "Apple - - - - -");

    // Null is refused with false and a log entry, not a crash.
    EXPECT_FALSE(game.Service<IInventorySystem>().TryDeleteObject(nullptr));
    EXPECT_TRUE(game.Logged("item slot not found"));
}

TEST(Merging, FollowsTheFirstRecipeOfTheItemThatCameLast)
{
    // 13 Apple, 14 Cheese, 15 Bread, 16 Mug, 7 Crank
    constexpr char Either[] =
        R"({"newObjectID": 16, "objectsID": [13, 14]}, {"newObjectID": 7, "objectsID": [13, 15]})";
    constexpr char Chain[] = R"({"newObjectID": 7, "objectsID": [16, 15]}, {"newObjectID": 16, "objectsID": [13, 14]})";
    constexpr char Pair[] = R"({"newObjectID": 16, "objectsID": [13, 13]})";
    // Only the first recipe that contains the newest item is tried. In Either, Apple coming last
    // looks for Cheese and stops there, although Bread is held, while Bread coming last finds its
    // own recipe and gives Crank. In Chain, Cheese makes Mug, which then counts as the newest item
    // and merges with Bread. Pair needs two Apples: one does not fill both places.
    const struct {
        std::string recipes;
        std::vector<std::string> taken;
        std::string pockets;
    } cases[] = {
        {Either, {"Bread", "Apple"}, "Bread Apple - - - -"},
        {Either, {"Apple", "Bread"}, "Crank - - - - -"},
        {Chain, {"Bread", "Apple", "Cheese"}, "Crank - - - - -"},
        {Pair, {"Apple"}, "Apple - - - - -"},
        {Pair, {"Apple", "Apple"}, "Mug - - - - -"},
    };
    for (const auto& [recipes, taken, pockets] : cases) {
        Game game(ListOf(ItemsInReach(taken)),
                  {.files = {{"Configs/InventoryMergeRecipes.json",
                              R"({"type": "InventoryMergeRecipesRepository", "recipes": [)" + recipes + "]}"}}});
        for (int item = 1; item <= std::ssize(taken); ++item)
            Take(game, {item});
        // Leaves time for a merge that follows from another, as in Chain.
        game.Step(3);
        EXPECT_EQ(Pockets(), pockets) << recipes;
    }
}

} // namespace
} // namespace Tests
