/*
 * Plays out presses, drags and touches on a small built-in scene and checks which object heard
 * which pointer event, and in what order. The listeners write down the events they get, and the
 * tests read that record back by scene path. Input comes in through Hands or the Click and Drag
 * helpers, passes the screens first and then the 3D objects behind them. Each test gets a fresh
 * stage, so a press left unfinished in one does not carry over to the next.
 */
#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Platform/Cursor.h"
#include "Engine/UI/PointerListeners.h"
#include "Tests/Support/Hands.h"
#include "Tests/Support/Widgets.h"

#include <gtest/gtest.h>

namespace Tests {

namespace {

using namespace Engine;

// Appends one word and a space per event, so a single string comparison checks the kind, the
// number and the order of events.
struct Touchable : Component, IPressListener, IReleaseListener, IClickListener {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }

    std::string heard;
};

struct Draggable : Touchable, IDragListener {
    void OnPointerDrag(const PointerEvent&) override { heard += "drag "; }
};

constexpr Vec2 Middle{640, 360};

class Pointers : public testing::Test {
protected:
    // Reading also empties the record: a second call tells only what came after the first, which
    // lets one test check several gestures in turn.
    std::string HeardBy(std::string_view path) { return std::exchange(stage.Get<Touchable>(path).heard, {}); }

    // The crate's collider sits on a nameless child while the listener is on the parent, so a hit
    // has to be passed up the hierarchy. Held stands at z 9, behind the crate at z 3, so it can
    // win only through the Closeup camera that draws its layer.
    Stage stage{R"([
        {"name": "Camera", "components": {"Camera": {}}},
        {"name": "Crate", "position": [0, 0, 3], "components": {"Touchable": {}}, "children": [{"components": {"BoxCollider": {}}}]},
        {"name": "Held", "active": false, "position": [0, 0, 9], "layer": "InspectionObject",
         "components": {"Touchable": {}, "BoxCollider": {}}},
        {"name": "Closeup", "components": {"Camera": {"transparent": true, "cullingMask": ["InspectionObject"]}}},
        {"name": "Cover", "active": false, "components": {"ScreenRoot": {"order": 1}, "UiImage": {"blocksPointer": true}}},
        {"name": "Hud", "components": {"ScreenRoot": {}}, "children": [
            {"name": "Crosshair", "components": {"UiRect": {"size": 20}, "UiImage": {}}},
            {"name": "Stick", "components": {"UiRect": {"anchor": "BottomLeft", "size": 200}, "Draggable": {}}},
            {"name": "Crouch", "components": {"UiRect": {"anchor": "BottomRight", "size": 100}, "Touchable": {},
                                              "ControlButton": {"control": "<Keyboard>/c"}}}]}])",
                {.extraTypes = [](TypeCatalog& catalog) {
                    // The scene text names these two components, so the catalog has to know them
                    // for the stage to build its objects.
                    catalog.AddAs<Touchable>("Touchable");
                    catalog.AddAs<Draggable>("Draggable");
                }}};
    Hands hands{stage};
};

TEST_F(Pointers, AClickNeedsAPressAndAMeantReleaseOnTheSameObject)
{
    Click(stage, "Crouch");
    EXPECT_EQ(HeardBy("/Hud/Crouch"), "down up click ");

    // The release over Stick still goes to Crouch, which took the press, but makes no click there.
    Drag(stage, PointOn("Crouch"), PointOn("Stick"));
    EXPECT_EQ(HeardBy("/Hud/Crouch"), "down up ");
    EXPECT_EQ(HeardBy("/Hud/Stick"), "");

    hands.TouchDown(0, PointOn("Crouch"));
    // Letting go of all input at once ends the press with an "up" and no click, though the finger
    // is still on Crouch.
    InputDevices::Current().FeedReleaseAll();
    stage.Step();
    EXPECT_EQ(HeardBy("/Hud/Crouch"), "down up ");
}

TEST_F(Pointers, EachFingerStaysWithWhatItFirstTouched)
{
    hands.TouchDown(0, PointOn("Stick"));
    hands.TouchDown(1, PointOn("Crouch"));
    hands.TouchMove(0, PointOn("Crouch"));
    hands.TouchMove(1, PointOn("Stick"));
    // Crouch's ControlButton holds C. Finger 1 has slid over to Stick by now, yet the key stays
    // down because the press still belongs to Crouch.
    EXPECT_TRUE(InputDevices::Current().IsHeld(Key::C));
    hands.TouchUp(0);
    EXPECT_EQ(HeardBy("/Hud/Stick"), "down drag up ");
    EXPECT_EQ(HeardBy("/Hud/Crouch"), "down ");
}

TEST_F(Pointers, AControlThatGoesAwayUnderTheFingerLetsGo)
{
    hands.TouchDown(0, PointOn("Crouch"));
    hands.TouchDown(1, PointOn("Stick"));
    stage.Object("/Hud/Crouch").SetActive(false);
    // Finger 1 is still pressing Stick here, so the move and release below have to cope with a
    // target that no longer exists.
    stage.Object("/Hud/Stick").Destroy();
    hands.TouchMove(1, Middle);
    EXPECT_FALSE(InputDevices::Current().IsHeld(Key::C));

    hands.TouchUp(0);
    hands.TouchUp(1);
    // One "up" in all: hiding the button and lifting the finger do not add up to two.
    EXPECT_EQ(HeardBy("/Hud/Crouch"), "down up ");
}

TEST_F(Pointers, TheSceneIsReachedThroughWhatDoesNotBlockAndOverlaidObjectsComeFirst)
{
    // The crosshair lies over the same point, but its image is not set to block the pointer.
    ClickAt(stage, Middle);
    EXPECT_EQ(HeardBy("/Crate"), "down up click ");

    stage.Object("/Held").SetActive(true);
    ClickAt(stage, Middle);
    EXPECT_EQ(HeardBy("/Held"), "down up click ");

    // Cover hears nothing itself, yet swallows the clicks meant for the scene and for the Hud,
    // whose screen lies beneath it.
    stage.Object("/Cover").SetActive(true);
    ClickAt(stage, Middle);
    Click(stage, "Crouch");
    EXPECT_EQ(HeardBy("/Crate") + HeardBy("/Held") + HeardBy("/Hud/Crouch"), "");
}

TEST_F(Pointers, LockingEndsAPressWithoutAClickAndNothingFollows)
{
    hands.MoveMouseTo(Middle);
    hands.Hold(MouseButton::Left);
    Cursor::SetLocked(true);
    // The button comes up after the lock and a whole click follows, but neither adds to the "down
    // up" of the interrupted press.
    hands.Release(MouseButton::Left);
    hands.Click();
    EXPECT_EQ(HeardBy("/Crate"), "down up ");
}

} // namespace

} // namespace Tests
