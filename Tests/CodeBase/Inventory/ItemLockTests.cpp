/*
 * Checks locks that depend on what the player holds. Most tests build one door with two apples and
 * a cheese in reach, play a short string of acts, and then compare the door's state and the
 * pockets. The acts run on the same game, so a string or a later call goes on from what the
 * earlier ones left behind. The last test plays nothing and reads the faults reported for ids in
 * the scene and the recipe file.
 */
#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Inventory/Components/HasInventoryItemLock.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Pockets.h"
#include "Tests/Support/SceneText.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using Engine::Key;

/// A closed "/Door" with these components, and the items "/1" Apple (13), "/2" Cheese (14) and "/3" Apple.
class Doorway : public Game {
public:
    explicit Doorway(const std::string& components, bool isClosed = true)
        : Game(ListOf(ItemsInReach({"Apple", "Cheese", "Apple"}) + BoxInReach("Door", 0, components, isClosed)))
    {
    }

    /// A digit takes that item, a letter throws the item in that slot, and '!' uses the door.
    void Act(std::string_view acts)
    {
        // Letters count slots and digits count scene items, so "12b" takes Apple and Cheese and
        // then throws Cheese out of slot 2.
        for (const char act : acts) {
            if (act == '!') {
                player.Use("/Door");
            } else if (std::isdigit(act)) {
                // The braces make a string of two characters, "/1" for '1'; parentheses would take
                // the slash as a repeat count.
                player.Use(std::string{'/', act});
            } else {
                // Relies on the digit keys having consecutive values: 'a' gives Digit1 and 'b'
                // gives Digit2. The slot must not be selected already, or the key would unselect
                // it and F would throw nothing.
                hands.Press(static_cast<Key>(static_cast<int>(Key::Digit1) + act - 'a'));
                hands.Press(Key::F);
            }
        }
    }

    bool IsClosed() const { return Get<CodeBase::Interactive::InteractiveObject>("/Door").IsClosed(); }
};

// Adds a lock to the condition's text. The "." refers to the door itself, so the same lock text
// serves whichever type of condition is put beside it.
std::string LockedBy(const std::string& condition)
{
    return condition + R"(, "InteractionLock": {"conditions": ["."], "messageSender": "/Gameplay/Thoughts"})";
}

TEST(ItemLocks, FollowWhatIsHeld)
{
    const auto one = LockedBy(R"("HasItemCondition": {"requiredItem": 13, "message": "Lines/one"})");
    const auto oneUsedUp =
        LockedBy(R"("HasItemCondition": {"requiredItem": 13, "message": "Lines/one", "consumeItemAfterUse": true})");
    const std::string list = R"(: {"requiredItems": [14, 13], "message": "Lines/one", "consumeItemAfterUse": true})";
    const auto all = LockedBy(R"("HasItemsCondition")" + list);
    const auto any = LockedBy(R"("HasOnOfItemsCondition")" + list);
    const std::string direct = R"("HasInventoryItemLock": {"requiredItems": [13, 14], "consumeItemAfterUse": true})";

    // clang-format off
    const struct {
        std::string lock, acts;
        bool isClosed;
        std::string pockets;
    } cases[] = {
        {one, "2", true, "Cheese - - - - -"},
        {one, "1!", false, "Apple - - - - -"},
        {one, "1!a", true, "- - - - - -"},
        {one, "13a", false, "- Apple - - - -"},
        {oneUsedUp, "1!3a", false, "- - - - - -"},
        {all, "13", true, "Apple Apple - - - -"},
        {all, "12b", true, "Apple - - - - -"},
        {all, "123!", false, "- - Apple - - -"},
        {any, "12a", false, "- Cheese - - - -"},
        {any, "12ab", true, "- - - - - -"},
        {any, "12!", false, "Apple - - - - -"},
        {direct, "123a", false, "- Cheese Apple - - -"},
        {direct, "12!", true, "- - - - - -"},
    };
    // clang-format on
    for (const auto& [lock, acts, isClosed, pockets] : cases) {
        SCOPED_TRACE(lock + " after " + acts);
        Doorway game(lock);
        game.Act(acts);
        EXPECT_EQ(game.IsClosed(), isClosed);
        EXPECT_EQ(Pockets(), pockets);
    }
}

TEST(ItemLocks, OneForTwoItemsSaysWhichIsHeld)
{
    Doorway game(LockedBy(R"("HasTwoItemsCondition": {"defaultMessage": "Lines/three", "consumeItemAfterUse": true,
        "requiredItemOne": 13, "messageOne": "Lines/one", "requiredItemTwo": 14, "messageTwo": "Lines/two"})"));
    // The rounds build on each other: nothing held, then Apple, then Cheese alone once slot 1 has
    // been thrown. Reordering them would change what is held.
    for (const auto& [acts, line] : {std::pair{"!", "Three"}, {"1!", "One"}, {"2a!", "Two"}}) {
        game.Act(acts);
        EXPECT_EQ(game.Message(), line);
    }
    // This Apple joins the Cheese still held, so both are there, and the use opens the door and
    // consumes them.
    game.Act("3!");
    EXPECT_FALSE(game.IsClosed());
    EXPECT_EQ(Pockets(), "- - - - - -");
}

TEST(ItemLocks, ADisabledOneLeavesObjectAndItemsAlone)
{
    Doorway game(R"("HasInventoryItemLock": {"requiredItems": [13], "consumeItemAfterUse": true})");
    game.Act("1");
    // Disabled while Apple holds the door open. The use would otherwise consume Apple, and the
    // throw would close the door; now neither happens.
    game.Get<CodeBase::Inventory::Components::HasInventoryItemLock>("/Door").Disable();
    game.Act("!");
    EXPECT_EQ(Pockets(), "Apple - - - - -");
    game.Act("a");
    EXPECT_FALSE(game.IsClosed());
}

TEST(ItemLocks, AUseWithoutTheItemIsReportedUntilOneHasPassed)
{
    Doorway game(R"("InventoryCondition": {"inventoryObject": 13, "checkOnce": true, "onItemMissing": [
                        {"target": "/2", "call": "SetActive", "with": false}]},
                    "RemoveItemAfterInteraction": {"itemsToRemove": [14, 13]})",
                 false);
    game.Act("!");
    EXPECT_FALSE(game.Object("/2").IsActive());

    // Switched back on so that another report would show. The first use passes and removes Apple,
    // skipping the Cheese that is not held. The second finds no Apple, but checkOnce keeps it from
    // being reported.
    game.Object("/2").SetActive(true);
    game.Act("1!!");
    EXPECT_TRUE(game.Object("/2").IsActive());
    EXPECT_EQ(Pockets(), "- - - - - -");
}

TEST(ItemLocks, CheckingReportsIdsThatCannotWork)
{
    const std::string faults = FaultsOfScene(
        BoxInReach("Door", 0, R"("HasItemsCondition": {"requiredItems": [13, 13, 77], "message": "Lines/one"})"),
        {{"Configs/InventoryMergeRecipes.json",
          R"({"type": "InventoryMergeRecipesRepository", "recipes": [{"newObjectID": 88, "objectsID": [1, 99]}]})"}});
    // Entries are counted from 0, so requiredItems[2] is the third, 77. A recipe is checked on
    // both sides: 88 is what it would make and 99 is an ingredient.
    for (const char* fault : {"/Door: HasItemsCondition.requiredItems[2]: no item has the config id 77",
                              "requiredItems: lists an id twice", "config id 88", "config id 99"})
        EXPECT_NE(faults.find(fault), std::string::npos) << fault << " is not among\n" << faults;
}

} // namespace
} // namespace Tests
