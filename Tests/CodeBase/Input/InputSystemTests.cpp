/*
 * Drives the input service, the cursor lock and the action table with simulated hands and checks
 * what they report. The tests of the input service build a rig that turns each event into a word
 * in one string, so a single comparison covers which events came, in what order and with which
 * values. Where the platform matters, a test loops over desktop and phone and builds a new stage
 * each time, so nothing held or pressed carries over.
 */
#include "CodeBase/Input/CursorProvider.h"
#include "CodeBase/Input/InputSystem.h"
#include "CodeBase/Input/PlayerInput.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Platform/Cursor.h"
#include "Engine/UI/UiRect.h"
#include "Tests/Support/Stage.h"

#include <gtest/gtest.h>

namespace CodeBase::Input {
namespace {

using namespace Engine;

constexpr const char* JoystickArea = R"([{"name": "Hud", "components": {"ScreenRoot": {}}, "children": [
    {"name": "DeadZone", "components": {"UiRect": {"anchorMin": [0, 0], "anchorMax": [0.25, 0.5]}}}]}])";

/// The input service in a running application, with every event that it raises written down.
struct Rig : Owner {
    explicit Rig(bool phone) : stage(JoystickArea, {.phone = phone})
    {
        const std::pair<Event<>*, const char*> events[] = {
            {&input.OnEscapePressed, "escape "},   {&input.OnSit, "sit "},    {&input.OnThrowPreformed, "throw "},
            {&input.OnHintRequested, "hint "},     {&input.OnEPressed, "e "}, {&input.OnQPressed, "q "},
            {&input.OnInventoryOpen, "inventory "}};
        // Each lambda copies only the name's pointer, which stays good after this array is gone
        // because it points at a string literal.
        for (const auto& [event, name] : events)
            event->Subscribe(this, [this, name] { raised += name; });
        input.OnNumberButtonPerformed.Subscribe(this, [this](int number) { raised += fmt::format("{} ", number); });
        // Only x is written, so a press at (900, 500) reads "start@900 ".
        input.OnInteractStarted.Subscribe(this, [this](Vec2 at) { raised += fmt::format("start@{} ", at.x); });
        input.OnInteractPerformed.Subscribe(this, [this](Vec2 at) { raised += fmt::format("end@{} ", at.x); });
    }

    // Reading empties the record, so each check covers just what was raised since the one before.
    std::string Raised() { return std::exchange(raised, ""); }

    // Must stay the first member: hands refers into it, and the input service is built once the
    // stage is up.
    Tests::Stage stage;
    Tests::Hands& hands = stage.hands;
    InputSystem input;
    std::string raised;
};

TEST(InputSystem, EachButtonRaisesItsEvents)
{
    // E raises two events, and the string fixes their order. The digits count on a desktop but not
    // on a phone, and 8 is past the range on both.
    const struct {
        Control button;
        const char *onDesktop, *onPhone;
    } cases[] = {
        {Key::Escape, "escape ", "escape "},
        {Key::C, "sit ", "sit "},
        {Key::F, "throw ", "throw "},
        {Key::H, "hint ", "hint "},
        {Key::Q, "q ", "q "},
        {Key::E, "inventory e ", "inventory e "},
        {PadButton::North, "inventory ", "inventory "},
        {PadButton::South, "start@0 end@0 ", "start@0 end@0 "},
        {Key::Digit1, "1 ", ""},
        {Key::Digit7, "7 ", ""},
        {Key::Digit8, "", ""},
    };
    for (const bool phone : {false, true}) {
        Rig rig(phone);
        for (const auto& [button, onDesktop, onPhone] : cases) {
            rig.hands.Press(button);
            EXPECT_EQ(rig.Raised(), phone ? onPhone : onDesktop);
        }
        // E raised two events above, so silence now shows that Dispose has cut the service off
        // from its keys.
        rig.input.Dispose();
        rig.hands.Press(Key::E);
        EXPECT_EQ(rig.Raised(), "");
    }
}

TEST(InputSystem, InteractCarriesThePositionOfWhateverPressed)
{
    for (const bool phone : {false, true}) {
        Rig rig(phone);
        // Before any input the platform decides. After that it is the device used last, so a mouse
        // turns this off on a phone and a finger turns it on on a desktop.
        EXPECT_EQ(rig.input.HasPointer(), phone);
        rig.hands.Drag({900, 500}, {950, 500});
        EXPECT_FALSE(rig.input.HasPointer());
        rig.hands.TouchDown(1, {30, 20});
        EXPECT_TRUE(rig.input.HasPointer());
        EXPECT_EQ(rig.input.PointerPosition(), Vec3(30, 20, 0));
        rig.hands.TouchUp(1);
        rig.hands.Click();
        // Click names no position: it lands at x 950, where the drag left the mouse, and not at
        // the finger's 30.
        EXPECT_EQ(rig.Raised(), "start@900 end@950 start@30 end@30 start@950 end@950 ");
    }
}

TEST(InputSystem, KeysMouseAndSticksMoveAndLook)
{
    Rig rig(false);
    rig.hands.Hold(Key::W);
    // W and the up arrow mean the same direction and must count once: adding both to D would give
    // the steeper (1, 2) before normalising.
    rig.hands.Hold(Key::UpArrow);
    rig.hands.Hold(Key::D);
    EXPECT_NEAR(glm::distance(rig.input.MoveVector(), glm::normalize(Vec2(1, 1))), 0, 1e-6f);
    // One S cancels both of the keys that point up, which leaves D alone.
    rig.hands.Hold(Key::S);
    EXPECT_EQ(rig.input.MoveVector(), Vec2(1, 0));
    InputDevices::Current().FeedReleaseAll();
    rig.hands.Tilt(Stick::GamepadLeft, {0.1f, 0});
    EXPECT_EQ(rig.input.MoveVector(), Vec2(0)) << "a worn stick rests off centre";
    rig.hands.Tilt(Stick::Joystick, {0, -1});
    EXPECT_EQ(rig.input.MoveVector(), Vec2(0, -1));

    rig.hands.MoveMouseBy({3, -4});
    EXPECT_EQ(rig.input.LookVector(), Vec2(3, -4));
    // Mouse movement belongs to one frame and is gone after a step, whereas the tilted stick below
    // still turns the view after one.
    rig.stage.Step();
    EXPECT_EQ(rig.input.LookVector(), Vec2(0));
    rig.hands.Tilt(Stick::GamepadRight, {1, 0});
    rig.stage.Step();
    EXPECT_GT(rig.input.LookVector().x, 10) << "as fast as a brisk mouse";
}

TEST(InputSystem, SecondFingerLooksWhileTheFirstIsOnTheJoystick)
{
    Rig rig(true);
    const auto lookAfterLandingAt = [&](Vec2 first) {
        const Vec2 second(1000, 400);
        rig.hands.TouchDown(1, first);
        rig.hands.TouchDown(2, second);
        // The first finger moves by 1 and the second by 2, so the returned x tells which of them
        // turns the view.
        InputDevices::Current().FeedTouchMove(1, first + Vec2(1, 0));
        rig.hands.TouchMove(2, second + Vec2(2, 0));
        const float look = rig.input.LookVector().x;
        rig.hands.TouchUp(1);
        rig.hands.TouchUp(2);
        return look;
    };
    const Vec2 onJoystick(100, 100);
    EXPECT_EQ(lookAfterLandingAt(onJoystick), 1);
    rig.input.SetDeadZone(rig.stage.Get<UiRect>("/Hud/DeadZone"));
    EXPECT_EQ(lookAfterLandingAt(onJoystick), 2);
    // Outside the dead zone the first finger looks again: where it landed decides, not how many
    // fingers are down.
    EXPECT_EQ(lookAfterLandingAt({600, 100}), 1);
}

TEST(CursorProvider, LocksThePointerOnlyOnADesktop)
{
    for (const bool phone : {false, true}) {
        const Tests::Stage stage("[]", {.phone = phone});
        // Each call is made on a new temporary, so the lock has to live in Cursor and not in the
        // provider.
        CursorProvider().HideCursor();
        EXPECT_EQ(Cursor::IsLocked(), !phone);
        EXPECT_EQ(Cursor::IsVisible(), phone);
        CursorProvider().ShowCursor();
        EXPECT_TRUE(Cursor::IsVisible() && !Cursor::IsLocked());
    }
}

TEST(PlayerInput, ReceiverHearsEveryPhaseOnceUntilItIsReplaced)
{
    struct Receiver : Owner, IPlayerActions {
        void On_3(const InputAction&) override { ++calls; }
        int calls = 0;
    };
    Tests::Stage stage("[]");
    PlayerInput table;
    table.Enable();
    Receiver first;
    Receiver second;
    table.Player.AddCallbacks(first);
    // Adding the same receiver again must not double its calls: one press runs through three
    // phases and gives 3, not 6.
    table.Player.AddCallbacks(first);
    stage.hands.Press(Key::Digit3);
    // From here first hears nothing more and stays at 3. Holding the key gives second two phases,
    // and the third, on release, comes after its removal.
    table.Player.SetCallbacks(second);
    stage.hands.Hold(Key::Digit3);
    table.Player.RemoveCallbacks(second);
    stage.hands.Release(Key::Digit3);
    EXPECT_EQ(first.calls, 3);
    EXPECT_EQ(second.calls, 2);
}

TEST(PlayerInput, CanBeLimitedToASchemesBindingsOrToItsDevices)
{
    Tests::Stage stage("[]");
    PlayerInput table;
    table.Enable();
    table.SetBindingMask(table.GamepadScheme().bindingGroup);
    stage.hands.Hold(Key::W);
    // W and this stick stay held to the end, so each reading shows which of them the table listens
    // to: (1, 0) is the stick and (0, 1) is W.
    stage.hands.Tilt(Stick::GamepadLeft, {1, 0});
    EXPECT_EQ(table.Player.Move.ReadValue(), Vec2(1, 0));

    table.SetBindingMask("");
    table.SetDevices(table.KeyboardMouseScheme().devices);
    EXPECT_EQ(table.Player.Move.ReadValue(), Vec2(0, 1));
    EXPECT_EQ(table.FindBinding("<Keyboard>/e").value().action, &table.Player.Inventory);
}

} // namespace
} // namespace CodeBase::Input
