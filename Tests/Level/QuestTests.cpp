/*
 * Plays the quests of the inn from their first clue to their endings, in a scene put together from
 * templates with nobody in it to interfere. Each test builds an Inn and drives it through Use,
 * Take and Talk, which put the player on a spot he could have walked to and let the game react.
 * What came of it is read from the screen: the line in the HUD, the pockets, the marked objects
 * and the number of the ending. Quests unlock one another, so the order of steps within a test is
 * part of what it checks.
 */
#include "CodeBase/Collectibles/ICollectibleSystem.h"
#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/ObjectScattering/ObjectScatteringPlace.h"
#include "CodeBase/QuestsFlow/PlaceName.h"
#include "CodeBase/QuestsFlow/SceneQuest.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Pockets.h"
#include "Tests/Support/Puzzles.h"
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

#include <set>

namespace Tests {
namespace {

using Engine::SceneObject;
using Engine::Vec3;

// The mesh volume is 6 high around 2.5, so it runs from -0.5 to 5.5 and takes in the ground floor
// at 0 as well as the upper floor at 3.
constexpr char InnWithQuests[] = R"([
    {"template": "Level/Gameplay", "arguments": {"spawnPosition": [-11, 0, -12.4]}},
    {"components": {"NavigationMesh": {"center": [0, 2.5, 0], "size": [39.6, 6, 39.6]}}},
    {"template": "Level/Yard"}, {"template": "Level/Inn"}, {"template": "Level/Fireside"}, {"template": "Level/Shed"},
    {"template": "Level/Doors"}, {"template": "Level/Endings"}, {"template": "Level/Items"},
    {"template": "Level/Collectibles"}, {"template": "Level/Crows"},
    {"template": "Level/Quests", "overrides": {"Axe/Grindstone": {"components": {"InteractiveObjectEvent": null}}}}])";

/// The inn with its items and quests, and nobody in it to interfere. Walks are skipped, but must be possible.
class Inn : public Game {
public:
    // Tests that name no seed all run with 1, so the items lie in the same places on every run.
    explicit Inn(std::uint64_t seed = 1) : Game(InnWithQuests, {.seed = seed}) {}

    // The spot is worked out while the player still stands where the last step left him, because
    // that position decides what he can walk to. Throws if the object is out of reach. The three
    // steps let the game respond before the caller reads a message or the pockets.
    void Use(const std::string& path)
    {
        player.PlaceAt(SpotFacing(path));
        player.Use(path);
        Step(3);
    }

    /// Wherever the scattering has put it.
    void Take(const std::string& item)
    {
        // Matches the bare name, not the path, since an item's parent depends on the draw. The
        // first match ends the search, and an unknown name throws.
        for (const auto& object : Engine::World::Current().FindAll<CodeBase::Interactive::InteractiveObject>()) {
            if (object->Object().Name() == item)
                return Use(object->Object().Path());
        }
        throw std::runtime_error("there is no " + item);
    }

    // Clicks on for as long as the view stays up, so a dialogue may have any number of lines. The
    // pause at the end gives the view time to go before the next step.
    void Talk(const std::string& dialogue)
    {
        Use("/Quests/Guest/" + dialogue);
        while (IsShown("DialogueView"))
            Click(*this, "DialogueView/Next");
        RunFor(0.6f);
    }

    /// Watches an ad for a hint. Gives the names of what is marked then.
    std::string Hint()
    {
        hands.Press(Engine::Key::H);
        CloseAd();
        std::string marked;
        for (const auto& animator : Engine::World::Current().FindAll<Engine::Animator>()) {
            const SceneObject& object = animator->Object();
            // The marked object is the parent of Bob, or the grandparent if the parent is just
            // called Marker: KeyBow/Marker/Bob gives "KeyBow ", NoteMarker/Bob gives "NoteMarker
            // ". Every name is followed by a space, so expected strings end in one, and several
            // names come in the order of FindAll.
            if (object.Name() == "Bob" && object.IsActiveInHierarchy()) {
                const SceneObject& marker = *object.Parent();
                marked += (marker.Name() == "Marker" ? *marker.Parent() : marker).Name() + ' ';
            }
        }
        return marked;
    }

    // Lines of the Guest table appear in a panel of their own, all others in the common one. The
    // text is compared with the localized string, so the wording can change without breaking a
    // test.
    bool Says(const std::string& table, const std::string& key) const
    {
        const char* panel = table == "Guest" ? "HUD/DialogueMessage" : "HUD/Message";
        return IsShown(panel) && TextOf(std::string(panel) + "/Line") == Engine::LocalizedString(table, key).Text();
    }

    // Waits up to 60 seconds. "none" makes the caller's comparison fail with a readable value.
    std::string EndingReached()
    {
        return RunUntil([] { return IsShown("WinnerView"); }, 60) ? TextOf("WinnerView/Number") : "none";
    }

private:
    /// A place on the floor that the player can walk to, with a clear view of the object.
    Vec3 SpotFacing(const std::string& path) const
    {
        constexpr Vec3 EyeHeight{0, 1.6f, 0};
        constexpr float UpperFloor = 3;
        auto& navigation = Engine::NavigationWorld::Current();
        const Vec3 target = player.AimPoint(path);
        // The floor is guessed from the height of the aim point: a target at 1.2 is approached
        // from 0, one at 4.1 from 3.
        const Vec3 below(target.x, target.y < UpperFloor ? 0 : UpperFloor, target.z);

        std::optional<Vec3> best;
        // Tries 18 spots on a circle of 0.9 m around the target, each moved onto the mesh if that
        // lies within 0.4 m.
        for (int yaw = 0; yaw < 360; yaw += 20) {
            const Vec3 step = Engine::AroundAxis(Engine::Axis::Up, static_cast<float>(yaw)) * Vec3(0, 0, 0.9f);
            const auto spot = navigation.Sample(below + step, 0.4f);
            // This check stands in for the skipped walk: a spot with no complete path from the
            // player's present position does not count.
            if (!spot || !navigation.HasCompletePath(player.Position(), *spot))
                continue;
            const Vec3 eye = *spot + EyeHeight;
            // The first thing hit must be the object or something inside it, so whatever stands in
            // front rules the spot out. The limit of 1.9 m just covers a target on the floor: 0.9
            // m aside and 1.6 m down is about 1.84 m.
            const auto hit = Engine::PhysicsWorld::Current().CastRay({eye, target - eye}, 1.9f);
            // The nearest one, so that a door is tried from the side that the player is on.
            const bool isNearest =
                !best || glm::distance(*spot, player.Position()) < glm::distance(*best, player.Position());
            if (hit && hit->collider->Object().IsWithin(Object(path)) && isNearest)
                best = spot;
        }
        if (!best)
            throw std::runtime_error(path + " is out of reach");
        return *best;
    }
};

// Every hint must move on once the step before it is done, from the two halves of the office key
// to the strongbox, the gate key and the gate.
TEST(Quests, HintsAndLinesLeadOutOfTheFrontGate)
{
    Inn inn;
    inn.Use("/Doors/FrontGate/Leaf");
    EXPECT_TRUE(inn.Says("Story", "frontGateLocked")) << inn.Message();
    EXPECT_EQ(inn.Hint(), "KeyBow ");
    inn.Take("KeyBow");
    inn.Use("/Doors/OfficeDoor/Leaf");
    EXPECT_TRUE(inn.Says("Story", "officeLocked")) << inn.Message();
    EXPECT_EQ(inn.Hint(), "KeyBlade ");
    // The beam is seen through walls, so the words say which room it stands in, and how to get there.
    for (const auto& place : Engine::World::Current().FindAll<CodeBase::ObjectScattering::ObjectScatteringPlace>()) {
        // Looks up the place that holds the blade in this draw, as the expected words depend on
        // it.
        if (place->IsOccupied() && place->Target().Name() == "KeyBlade") {
            const auto* name = place->Object().Get<CodeBase::QuestsFlow::PlaceName>();
            ASSERT_TRUE(name) << place->Object().Path();
            EXPECT_EQ(TextOf("HintPanel/Place"), name->Words().Text());
        }
    }
    inn.Take("KeyBlade");
    // The two halves have become one key in one pocket; a dash stands for each empty pocket.
    EXPECT_EQ(Pockets(), "OfficeKey - - - - -");

    EXPECT_EQ(inn.Hint(), "OfficeLock ");
    EXPECT_EQ(TextOf("HintPanel/Place"), Engine::LocalizedString("Places", "officeDoor").Text())
        << "the words of the hint before are gone";
    inn.Use("/Doors/OfficeDoor/Leaf");
    inn.RunFor(1);
    // Two things are marked at once here, the note with the code and the box it opens.
    EXPECT_EQ(inn.Hint(), "NoteMarker Strongbox ");

    // Giving up is remarked on the first time only.
    for (const bool isFirstTry : {true, false}) {
        // A remark from the first try that was still on screen would pass for a second one, hence
        // the long wait. Either of the two wordings counts.
        inn.RunFor(8);
        inn.Use("/Quests/FrontGate/Strongbox/Lock");
        WaitForCloseUp(inn);
        Click(inn, "InspectionView/Close");
        inn.RunFor(0.6f);
        EXPECT_EQ(inn.Says("Story", "lockGivenUp") || inn.Says("Story", "lockGivenUpToo"), isFirstTry);
    }
    inn.Use("/Quests/FrontGate/Note");
    // The code is read from the note in the running game, so the test holds for whatever code was
    // drawn.
    const LockCode code = ReadNote(inn, "/Quests/FrontGate/Note");
    inn.Use("/Quests/FrontGate/Strongbox/Lock");
    DialCode(inn, "/Quests/FrontGate/Strongbox", code);
    EXPECT_TRUE(inn.Says("Story", "lockSolved")) << inn.Message();
    inn.RunFor(1.2f);

    EXPECT_EQ(inn.Hint(), "GateKey ");
    inn.Take("GateKey");
    EXPECT_EQ(inn.Hint(), "GateLock ");
    inn.Use("/Doors/FrontGate/Leaf");
    inn.RunFor(1);
    inn.player.WalkTo({0, 0, -22});
    EXPECT_EQ(inn.EndingReached(), "1/7");
}

// The hint marks both halves of the key; one that was thrown away no longer lies where the scattering put it.
TEST(Quests, AThrownItemIsHintedWithoutTheWordsOfWhereItLay)
{
    Inn inn;
    inn.Take("KeyBow");
    inn.hands.Press(Engine::Key::Digit1);
    inn.hands.Press(Engine::Key::F);
    inn.RunFor(1);
    inn.Take("KeyBlade");
    // With the bow thrown away there is nothing for the blade to join, so it stays a blade instead
    // of becoming the OfficeKey.
    EXPECT_EQ(Pockets(), "KeyBlade - - - - -");
    EXPECT_EQ(inn.Hint(), "KeyBow ");
    EXPECT_FALSE(IsShown("HintPanel/Place")) << TextOf("HintPanel/Place");
}

// Follows the longer way out: errand, lockpick, shed, wires and winch. Several objects are used
// too early on purpose, to hear the line that says what is missing.
TEST(Quests, HintsAndLinesLeadOutOfTheCartGate)
{
    Inn inn;
    inn.Use("/Quests/CartGate/Padlock");
    EXPECT_TRUE(inn.Says("Story", "padlock")) << inn.Message();
    inn.Talk("Errand");
    inn.Use("/Quests/Guest/Thanks");
    EXPECT_TRUE(inn.Says("Guest", "reminder")) << inn.Message();
    EXPECT_EQ(inn.Hint(), "Screwdriver ");
    inn.Take("Screwdriver");
    EXPECT_EQ(inn.Hint(), "Guest ");

    // He keeps the screwdriver when the talk is broken off, and still talks.
    inn.Use("/Quests/Guest/Thanks");
    // Breaks the talk off halfway; the full talk below must still be possible and lead on to the
    // tool roll.
    inn.hands.Press(Engine::Key::Q);
    inn.RunFor(0.6f);
    inn.Talk("Thanks");
    EXPECT_EQ(inn.Hint(), "ToolRoll ");
    inn.Use("/Quests/Guest/ToolRoll");
    EXPECT_EQ(Pockets(), "Lockpick - - - - -");
    inn.Talk("Gossip");

    EXPECT_EQ(inn.Hint(), "Padlock ");
    inn.Use("/Quests/CartGate/Padlock");
    PickLock(inn);
    inn.Use("/Doors/ShedDoor/Leaf");
    inn.RunFor(1);
    // Walked in two legs instead of placed, so the way past the opened door is really tried. The
    // rest of the test makes no sense without it, hence the assertion.
    ASSERT_TRUE(inn.player.WalkTo({12, 0, -1.9f}) && inn.player.WalkTo({14.5f, 0, -1.9f}));
    inn.Use("/Quests/CartGate/Winch");
    EXPECT_TRUE(inn.Says("Story", "winchDead")) << inn.Message();
    EXPECT_EQ(inn.Hint(), "WiresMarker ");
    inn.Use("/Quests/CartGate/Wires/Board");
    DrawWires(inn, "/Quests/CartGate/Wires");

    EXPECT_EQ(inn.Hint(), "Crank ");
    // The oil alone is not enough: the winch must still ask for the crank.
    inn.Take("OilCan");
    inn.Use("/Quests/CartGate/Winch");
    EXPECT_TRUE(inn.Says("Story", "winchNeedsCrank")) << inn.Message();
    inn.Take("Crank");
    EXPECT_EQ(inn.Hint(), "Winch ");
    inn.Use("/Quests/CartGate/Winch");
    CrankWinch(inn);
    EXPECT_EQ(inn.Hint(), "Leave ");
    inn.RunFor(3);
    inn.player.PlaceAt({18, 0, -8});
    inn.player.WalkTo({22, 0, -8});
    EXPECT_EQ(inn.EndingReached(), "2/7");
}

TEST(Quests, ThreeOrnamentsBringMidwinter)
{
    Inn inn;
    inn.Use("/Quests/Midwinter/Blue");
    EXPECT_TRUE(inn.Says("Story", "needsBlue")) << inn.Message();
    inn.Take("OrnamentBlue");
    // Using the same spot again must not count twice, so three taps leave the count at 1/3.
    for (int tap = 0; tap < 3; ++tap)
        inn.Use("/Quests/Midwinter/Blue");
    EXPECT_EQ(TextOf("WinterView/Count"), "1/3");

    // Each colour names both the item, such as OrnamentRed, and the spot it hangs on, Red. The
    // hint must pass from the one to the other, and the third ornament brings the ending by
    // itself.
    for (const std::string color : {"Red", "Gold"}) {
        EXPECT_EQ(inn.Hint(), "Ornament" + color + ' ');
        inn.Take("Ornament" + color);
        EXPECT_EQ(inn.Hint(), color + ' ');
        inn.Use("/Quests/Midwinter/" + color);
    }
    EXPECT_EQ(inn.EndingReached(), "6/7");
}

TEST(Quests, AMealBuysTheTipThatSharpensTheAxe)
{
    Inn inn;
    inn.Take("Bread");
    inn.Take("Mug");
    inn.Use("/Quests/Guest/Plate");
    EXPECT_TRUE(inn.Says("Guest", "served")) << inn.Message();
    inn.Take("Whetstone");
    inn.Use("/Quests/Axe/Grindstone");
    EXPECT_TRUE(inn.Says("Story", "axeSharpened")) << inn.Message();
    // Bread, mug and whetstone must all have been used up.
    EXPECT_EQ(Pockets(), "- - - - - -");
}

TEST(Quests, EveryScatteringPlaceIsDrawnNamedAndWithinReach)
{
    std::set<std::size_t> drawn;
    std::size_t count = 0;
    // Goes on drawing until every place has held an item, for 40 seeds at most. On the first round
    // the count is still 0, and without the test for that the loop would never start.
    for (std::uint64_t seed = 1; seed <= 40 && (count == 0 || drawn.size() < count); ++seed) {
        Inn inn(seed);
        const auto places = Engine::World::Current().FindAll<CodeBase::ObjectScattering::ObjectScatteringPlace>();
        count = places.size();
        for (std::size_t index = 0; index < count; ++index) {
            // The insertion succeeds only the first time a place is occupied, so each is tried
            // once. Places are told apart by index, which relies on FindAll giving the same order
            // in every world.
            if (places[index]->IsOccupied() && drawn.insert(index).second) {
                EXPECT_TRUE(places[index]->Object().Get<CodeBase::QuestsFlow::PlaceName>())
                    << places[index]->Object().Path() << " does not say where it is";
                inn.Take(places[index]->Target().Name());
                EXPECT_FALSE(places[index]->Target().IsActive()) << places[index]->Object().Path();
            }
        }
    }
    EXPECT_EQ(drawn.size(), count);
}

// A marker is seen through walls, so the words of its hint say which room it stands in, unless the hint itself does.
TEST(Quests, EveryHintSaysWhereItsMarkerIs)
{
    // A quest whose hint names the room in its own words belongs in this list; any other must mark
    // a named place.
    const std::set<std::string, std::less<>> namedInTheHint = {
        "findScrewdriver", "pickPadlock", "mendWires", "hangOrnament", "leaveByFrontGate", "leaveByCartGate"};
    Inn inn;
    std::size_t hinted = 0;
    for (const auto& quest : Engine::World::Current().FindAll<CodeBase::QuestsFlow::SceneQuest>()) {
        if (quest->HintKey().IsEmpty())
            continue;
        ++hinted;
        quest->ShowMarker();
        EXPECT_TRUE(!quest->MarkedPlace().empty() || namedInTheHint.contains(quest->HintKey().Key()))
            << quest->Object().Path() << " hints \"" << quest->HintKey().Text() << "\" and names no place";
    }
    // Without this the test would pass if no quest had a hint at all.
    EXPECT_GT(hinted, 0u);
}

// Use throws for anything out of reach, and the count shows that each use really collected
// something.
TEST(Quests, EveryCollectibleIsWithinReach)
{
    Inn inn;
    for (const auto& collectible : inn.Object("/Collectibles").Children())
        inn.Use(collectible->Path());
    EXPECT_EQ(inn.Service<CodeBase::Collectibles::ICollectibleSystem>().CollectedItemCount(), 6);
}

} // namespace
} // namespace Tests
