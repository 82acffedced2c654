/*
 * Plays small JSON scenes in a simulated game and checks what clicks, taps and direct uses do to
 * interactive objects. A counter subscribed to an object's event tells how often it was really
 * used, as opposed to merely aimed at. The first tests cover reach and the phone's rules for taps,
 * then comes a tracker that watches several switches, and the last ones cover locks that keep an
 * object closed until their conditions are met. Locks are tested both in play and through the
 * faults that checking a scene reports.
 */
#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/UiRect.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/SceneText.h"
#include "Tests/Support/Widgets.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Tests {
namespace {

using CodeBase::Interactive::InteractiveObject;

/// Counts the uses of an object.
class Uses : public Engine::Owner {
public:
    Uses(const Game& game, std::string_view path)
    {
        // The lambda holds this counter's address, so only the instance built here is counted
        // into, not a copy of it.
        game.Get<InteractiveObject>(path).OnInteracted.Subscribe(this, [this] { ++count; });
    }

    int count = 0;
};

// Builds a scene with one lever straight ahead at the given distance. The fields are pasted
// between the braces of its InteractiveObject, so they must be JSON members without braces of
// their own, such as "isActive": false. Doubled braces are how fmt writes a single one. The
// collider sits on a child, so aiming has to find the object from a collider below it.
std::string LeverAt(float distance, std::string_view fields = "")
{
    return fmt::format(R"([{{"name": "Lever", "position": [0, 1.6, {}], "components": {{"InteractiveObject": {{{}}}}},
        "children": [{{"components": {{"BoxCollider": {{"size": [0.2, 0.2, 0.02]}}}}}}]}}])",
                       distance, fields);
}

TEST(Interaction, AClickOrTapUsesWhatItAimsAtInReachAndAPhoneMarksATapTooFar)
{
    struct Case {
        const char* name;
        float distance;
        const char* fields;
        bool used;
        bool tooFar;
    };
    // Reach ends between 1.9 and 2.1, and the phone's mark stops somewhere between 3 and 16. A
    // closed object is marked when it is out of reach, but an inactive one is not marked at either
    // distance. The interactionDistance counts just where isDynamic is false: there 0.5 refuses a
    // lever at distance 1, while a dynamic one with the same value is used.
    const Case cases[] = {
        {"in reach", 1.9f, "", true, false},
        {"out of reach", 2.1f, "", false, true},
        {"inactive", 1, R"("isActive": false)", false, false},
        {"inactive, out of reach", 3, R"("isActive": false)", false, false},
        {"closed", 1, R"("isClosed": true)", false, false},
        {"closed, out of reach", 3, R"("isClosed": true)", false, true},
        {"inside its sphere", 1, R"("isDynamic": false, "interactionDistance": 1.5)", true, false},
        {"outside its sphere", 1, R"("isDynamic": false, "interactionDistance": 0.5)", false, false},
        {"dynamic, outside its sphere", 1, R"("interactionDistance": 0.5)", true, false},
        {"far off", 16, "", false, false},
    };
    for (const bool phone : {false, true}) {
        for (const Case& test : cases) {
            // Twenty runs share the expectations below, so a failure has to name its case and
            // platform.
            SCOPED_TRACE(fmt::format("{} on a {}", test.name, phone ? "phone" : "desktop"));
            Game game(LeverAt(test.distance, test.fields), {.phone = phone});
            const Uses uses(game, "/Lever");

            // A desktop click aims with the crosshair wherever the pointer is.
            phone ? game.player.Tap() : game.hands.ClickAt({20, 20});

            EXPECT_EQ(uses.count, test.used ? 1 : 0);
            // A desktop never shows the mark, not even for the lever at 2.1.
            EXPECT_EQ(IsShown("ReachMarker"), phone && test.tooFar);
            if (IsShown("ReachMarker")) {
                EXPECT_EQ(TextOf("ReachMarker"), "Too far");
                // The mark has to cover the middle of the screen, where the lever stands.
                EXPECT_TRUE(FindShown("ReachMarker")
                                ->Get<Engine::UiRect>()
                                ->ContainsScreenPoint(Engine::Screen::Size() * 0.5f));
            }
        }
    }
}

TEST(Interaction, OnAPhoneATapMustBeginAndEndOnTheSameObject)
{
    Game game(R"([
        {"name": "Left", "position": [-0.5, 1.6, 1.5], "components": {"BoxCollider": {"size": 0.5}, "InteractiveObject": {}}},
        {"name": "Right", "position": [0.5, 1.6, 1.5], "components": {"BoxCollider": {"size": 0.5}, "InteractiveObject": {}}}])",
              {.phone = true});
    const Uses left(game, "/Left");
    const Uses right(game, "/Right");
    // So that the view holds still under the moving finger.
    game.Service<CodeBase::Player::IPlayerStateHandler>().SetUiState(true);
    // The points lie 220 to each side of x 640, as the boxes lie half a unit to each side of the
    // line of sight.
    const Engine::Vec2 onLeft(420, 360);
    const Engine::Vec2 onRight(860, 360);

    // The first drag starts on the left box and the second on neither, and both end on the right
    // one. Neither may count as a tap on the box where the finger lifts.
    for (const Engine::Vec2 start : {onLeft, Engine::Vec2(640, 650)}) {
        game.hands.TouchDown(0, start);
        game.hands.TouchMove(0, onRight);
        game.hands.TouchUp(0);
    }
    // Counts only go up, so a sum of 0 proves that both are 0.
    EXPECT_EQ(left.count + right.count, 0);

    // Plain taps at the same points do work, so the drags above did not fail merely by missing the
    // boxes.
    game.hands.Tap(onLeft);
    game.hands.Tap(onRight);
    EXPECT_EQ(left.count, 1);
    EXPECT_EQ(right.count, 1);
}

TEST(Interaction, TheMarkOfATapOutOfReachGoesAndTakesNoTapItself)
{
    // Distance 3 is out of reach but near enough for the mark, so a tap here marks the lever and
    // does not use it.
    Game game(LeverAt(3), {.phone = true});
    const Uses uses(game, "/Lever");
    auto& state = game.Service<CodeBase::Player::IPlayerStateHandler>();

    // A finger that slides onto the lever was turning the view, and in a chore or a puzzle a tap is for that.
    state.SetUiState(true);
    game.hands.TouchDown(0, {640, 650});
    game.hands.TouchMove(0, Engine::Screen::Size() * 0.5f);
    game.hands.TouchUp(0);
    // This tap is right on the lever and is held back by the UI state alone: the same tap after
    // the state is cleared brings up the mark.
    game.player.Tap();
    state.SetUiState(false);
    EXPECT_FALSE(IsShown("ReachMarker"));

    game.player.Tap();
    EXPECT_TRUE(IsShown("ReachMarker"));
    game.RunFor(1.5f);
    EXPECT_FALSE(IsShown("ReachMarker"));

    game.player.Tap();
    // The mark from the tap just before is still up when the lever comes into reach. The next tap
    // has to pass through the mark to the lever, which makes the count 1.
    game.Get<InteractiveObject>("/Lever").Object().SetPosition({0, 1.6f, 1.5f});
    game.player.Tap();
    EXPECT_EQ(uses.count, 1);
}

TEST(Interaction, ThePhonesControlsDoNotUseWhatIsBehindThem)
{
    // The gate is wide and close enough to stand behind the touch controls as well as in the
    // middle of the screen.
    Game game(R"([{"name": "Gate", "position": [0, 1.6, 0.8],
        "components": {"BoxCollider": {"size": [4, 3, 0.1]}, "InteractiveObject": {}}}])",
              {.phone = true});
    const Uses uses(game, "/Gate");

    game.hands.Tap(PointOn("TouchControls/Stick"));
    game.hands.Tap(PointOn("TouchControls/Crouch"));
    EXPECT_EQ(uses.count, 0);

    // Shows that the gate can be used at all; without this the 0 above could come from a gate out
    // of reach.
    game.player.Tap();
    EXPECT_EQ(uses.count, 1);
}

TEST(Interaction, SwitchesCompleteTheirTrackerOnceAndWearOut)
{
    Game game(R"([
        {"name": "A", "position": [-1, 1.5, 1], "components": {"BoxCollider": {"size": 0.3}, "InteractiveObject": {},
            "DisableAfterInteractionComponent": {"target": ".:BoxCollider", "interactionCount": 3}}},
        {"name": "B", "position": [1, 1.5, 1], "components": {"BoxCollider": {"size": 0.3}, "InteractiveObject": {}}},
        {"name": "Lamp", "active": false},
        {"components": {"MultiInteractionTracker": {"interactiveObjects": ["/A", "/B"],
            "completedEvent": [{"target": "/Lamp", "call": "SetActive", "with": true}]}}}])");

    // A use flips a switch: A goes on and off again and B goes on, so the lamp stays dark although
    // both have been used. A has now spent two of its three uses and keeps its collider.
    for (const char* name : {"/A", "/A", "/B"})
        game.player.Use(name);
    EXPECT_FALSE(game.Object("/Lamp").IsActive());
    EXPECT_TRUE(game.Get<Engine::Collider>("/A").IsEnabled());

    // The third use of A does two things: it puts both switches on, which completes the tracker,
    // and it reaches the interactionCount of 3, which disables the collider.
    game.player.Use("/A");
    EXPECT_TRUE(game.Object("/Lamp").IsActive());
    EXPECT_FALSE(game.Get<Engine::Collider>("/A").IsEnabled());

    // Put out by hand so that a second completion would show. B then goes off and on, which sets
    // both switches again, but the tracker has already completed.
    game.Object("/Lamp").SetActive(false);
    game.player.Use("/B");
    game.player.Use("/B");
    EXPECT_FALSE(game.Object("/Lamp").IsActive());
}

TEST(InteractionLock, SaysItsFirstUnmetConditionAndOpensWithTheLast)
{
    // The part after # tells two components of one type apart, and ".:" refers to a component on
    // the same object. A message such as Why/bolt names the entry bolt in Strings/Why.json. The
    // order in the lock's conditions decides which message comes first.
    Game game(R"([
        {"name": "Bolt", "position": [-1, 1.5, 1], "components": {"BoxCollider": {"size": 0.3}, "InteractiveObject": {}}},
        {"name": "Chain", "position": [1, 1.5, 1], "components": {"BoxCollider": {"size": 0.3}, "InteractiveObject": {}}},
        {"name": "Door", "position": [0, 1.5, 1.5], "components": {
            "BoxCollider": {"size": 0.3}, "InteractiveObject": {"isClosed": true},
            "InteractionPerformedCondition#bolt": {"interactiveObject": "/Bolt", "message": "Why/bolt",
                "completeActions": [{"target": "/Bolt", "call": "SetActive", "with": false}]},
            "InteractionPerformedCondition#chain": {"interactiveObject": "/Chain", "message": "Why/chain",
                "completeActions": [{"target": "/Chain", "call": "SetActive", "with": false}]},
            "InteractionLock": {"messageSender": "/Gameplay/Thoughts",
                "conditions": [".:InteractionPerformedCondition#bolt", ".:InteractionPerformedCondition#chain"]}}}])",
              {.files = {{"Strings/Why.json", R"({"type": "StringTable", "entries": {
                  "bolt": {"en": "Bolted.", "de": "Verriegelt."}, "chain": {"en": "Chained.", "de": "Angekettet."}}})"}}});
    const Uses door(game, "/Door");

    game.player.Use("/Door");
    EXPECT_EQ(game.Message(), "Bolted.");

    // Using the bolt meets its condition but runs no completeActions yet. They run when the door
    // is next used and the lock checks its conditions, which is why the bolt is still active here.
    game.player.Use("/Bolt");
    EXPECT_TRUE(game.Object("/Bolt").IsActive());
    game.player.Use("/Door");
    EXPECT_EQ(game.Message(), "Chained.");
    EXPECT_FALSE(game.Object("/Bolt").IsActive()) << "a met condition completes although the door stays shut";
    EXPECT_EQ(door.count, 0);

    game.player.Use("/Chain");
    // The use that finds the last condition met opens the lock and counts as a use of the door at
    // once; no second one is needed.
    game.player.Use("/Door");
    EXPECT_EQ(door.count, 1);
    EXPECT_FALSE(game.Object("/Chain").IsActive());
}

TEST(InteractionLock, RefusesAnObjectThatIsNotAuthoredClosed)
{
    // The two scenes differ in isClosed alone, so the fault can come from nothing else.
    const auto faultsWith = [](bool isClosed) {
        return FaultsOfScene(
            BoxInReach("Door", 1, R"("InteractionLock": {"messageSender": "/Gameplay/Thoughts"})", isClosed));
    };
    // The field that the designer wrote, and not the lock's, which finds the object by itself.
    EXPECT_THAT(
        faultsWith(false),
        testing::HasSubstr("Checked.json: /Door: InteractiveObject.isClosed: must be true: the InteractionLock"));
    EXPECT_EQ(faultsWith(true), "");
}

TEST(InteractionLock, NamesWhereTheObjectIsLeftOpen)
{
    const std::string lockedDoor = R"({"type": "Template", "parameters": {"closed": true}, "components": {
        "BoxCollider": {"size": 0.3}, "InteractiveObject": {"isClosed": "$closed"},
        "InteractionLock": {"messageSender": "/Gameplay/Thoughts"}}})";
    // The template closes the door through a parameter, and each case undoes that in another way:
    // by overriding the component's field or by passing an argument. The fault has to name the
    // place where false was written, so the second points at arguments.closed and not at the field
    // that receives it.
    const struct {
        std::string door;
        std::string fault;
    } cases[] = {
        {R"("components": {"InteractiveObject": {"isClosed": false}})",
         "Checked.json: /Door: InteractiveObject.isClosed"},
        {R"("arguments": {"closed": false})", "Checked.json: /Door: arguments.closed"},
    };
    for (const auto& [door, fault] : cases) {
        const std::string faults = FaultsOfScene(R"({"name": "Door", "template": "LockedDoor", )" + door + "},",
                                                 {{"LockedDoor.json", lockedDoor}});
        EXPECT_THAT(faults, testing::HasSubstr(fault + ": must be true")) << door;
    }
}

} // namespace
} // namespace Tests
