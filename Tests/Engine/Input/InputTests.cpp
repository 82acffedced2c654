/*
 * Feeds made-up input into InputDevices and checks what the devices, the action tables and the
 * menu make of it. Feeding only collects; Update turns what was collected into one frame's state
 * and sets off the phases of the actions. The tests therefore feed, update and then look, and the
 * Probe helper packs these steps into one call that returns the phases as letters. Tables and menu
 * are not handed the devices, so each test creates its InputDevices first.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Value.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Input/MenuActions.h"

#include <gtest/gtest.h>

#include <memory>

namespace Engine {
namespace {

// Writes each event as pointer, phase and x, leaving out y. The phase's number is the index into
// the names, so their order must match that of the enum.
std::string Describe(std::span<const PointerEvent> events)
{
    constexpr const char* Phases[] = {"down", "move", "up", "cancel"};
    std::string text;
    for (const PointerEvent& event : events)
        text += fmt::format("{}:{}@{} ", event.pointer, Phases[static_cast<int>(event.phase)], event.position.x);
    return text;
}

std::string TableOf(std::string_view action, std::string_view bindings)
{
    // Doubled braces come out of fmt as single ones. The action's members follow a comma, so they
    // must not be empty, while the list of bindings may be.
    return fmt::format(R"({{"maps": [{{"name": "Map", "actions": [{{"name": "A", {}}}], "bindings": [{}]}}]}})", action,
                       bindings);
}

// The semicolon before Keys is deliberate input: the mask "Keys" must still match this group.
constexpr std::string_view SpaceOrSouth = R"({"action": "A", "path": "<Keyboard>/space", "groups": ";Keys"},
                                             {"action": "A", "path": "<Gamepad>/buttonSouth", "groups": "Pad"})";

/// Writes down the phases of a table's only action: Started, Performed, Canceled.
struct Probe : Owner {
    explicit Probe(std::string_view action) : table(TableOf(action, SpaceOrSouth))
    {
        InputAction& only = *table.FindAction("Map/A");
        only.OnStarted.Subscribe(this, [this] { phases += 'S'; });
        only.OnPerformed.Subscribe(this, [this] { phases += 'P'; });
        only.OnCanceled.Subscribe(this, [this] { phases += 'C'; });
        // Enabled last, when the handlers are in place, so that no phase is missed.
        table.Enable();
    }

    std::string After(Control button, bool down, bool frozen = false)
    {
        InputDevices::Current().FeedButton(button, down);
        InputDevices::Current().Update(frozen);
        // Returns the letters gathered since the last call and clears them, so each expectation
        // sees only what is new.
        return std::exchange(phases, "");
    }

    ActionTable table;
    std::string phases;
};

TEST(InputDevices, PressAndReleaseWithinOneFrameAreBothSeen)
{
    InputDevices devices;
    devices.FeedMouseMove({5, 0}, {5, 0});
    devices.FeedButton(MouseButton::Left, true);
    devices.FeedMouseMove({7, 0}, {2, 0});
    devices.FeedButton(MouseButton::Left, false);
    devices.Update();
    EXPECT_TRUE(devices.WentDown(MouseButton::Left));
    EXPECT_FALSE(devices.IsHeld(MouseButton::Left));
    // Two moves in one frame add up: 5 + 2 = 7. The events keep the order in which they were fed,
    // so the click stays at 5, where it happened, and not where the mouse ended.
    EXPECT_EQ(devices.ValueOf(MouseAxis::Delta), Vec2(7, 0));
    EXPECT_EQ(Describe(devices.PointerEvents()), "-1:move@5 -1:down@5 -1:move@7 -1:up@7 ");

    devices.Update();
    EXPECT_FALSE(devices.AnythingWentDown());
    EXPECT_EQ(devices.ValueOf(MouseAxis::Delta), Vec2(0));
    EXPECT_TRUE(devices.PointerEvents().empty());
}

TEST(InputDevices, FingersKeepTheirSlotsAndLosingTheFocusCancelsThem)
{
    // With true, the mouse button acts as a finger: it gives touch pointers from 0 up and no mouse
    // click.
    InputDevices devices(true);
    devices.FeedMouseMove({1, 0}, {1, 0});
    devices.FeedButton(MouseButton::Left, true);
    devices.FeedTouchDown(70, {2, 0});
    devices.FeedButton(MouseButton::Left, false);
    devices.FeedTouchMove(70, {3, 0});
    devices.FeedTouchDown(71, {4, 0});
    devices.FeedTouchUp(99);
    devices.FeedButton(Key::W, true);
    devices.Update();
    // The mouse takes slot 0 and finger 70 slot 1. When the mouse lets go, finger 71 gets the free
    // slot 0, while 70 stays in its own. The move before the press leaves no event, nor does
    // lifting finger 99, which was never down.
    EXPECT_EQ(Describe(devices.PointerEvents()), "0:down@1 1:down@2 0:up@1 1:move@3 0:down@4 ");
    EXPECT_FALSE(devices.WentDown(MouseButton::Left));
    EXPECT_EQ(devices.PointerPosition(), Vec2(4, 0));

    devices.FeedReleaseAll();
    devices.Update();
    EXPECT_EQ(Describe(devices.PointerEvents()), "0:cancel@4 1:cancel@3 ");
    EXPECT_FALSE(devices.IsHeld(Key::W));

    // The loop puts down one finger more than there are slots; the last one finds none free and
    // gives no event.
    for (int finger = 0; finger <= TouchSlots; ++finger)
        devices.FeedTouchDown(finger, {});
    devices.Update();
    EXPECT_EQ(std::ssize(devices.PointerEvents()), TouchSlots);
}

TEST(ActionTable, PhasesFollowTheTypeAndTheInteraction)
{
    // The delimiter x is needed where the text itself contains a bracket followed by a quote,
    // which would end a plain raw string. The letters show when an action is performed: on the
    // press by default, on the release with behavior=1, on both with behavior=2. PassThrough
    // reports each change as performed and has no start or end.
    const struct {
        const char *action, *onPress, *onRelease;
    } cases[] = {
        {R"("type": "Button")", "SP", "C"},
        {R"x("type": "Button", "interactions": "Press(behavior=1)")x", "S", "PC"},
        {R"x("type": "Button", "interactions": "Press(behavior=2)")x", "SP", "PC"},
        {R"("type": "Value")", "SP", "C"},
        {R"("type": "PassThrough")", "P", "P"},
    };
    InputDevices devices;
    for (const auto& [action, onPress, onRelease] : cases) {
        SCOPED_TRACE(action);
        Probe probe(action);
        EXPECT_EQ(probe.After(Key::Space, true), onPress);
        EXPECT_EQ(probe.After(Key::Space, true), "") << "a key repeat";
        EXPECT_EQ(probe.After(Key::Space, false), onRelease);
    }
}

TEST(ActionTable, PressThatTheGameMissedGivesNoRelease)
{
    InputDevices devices;
    devices.FeedButton(Key::Space, true);
    devices.Update();
    Probe probe(R"x("type": "Button", "interactions": "Press(behavior=1)")x");
    EXPECT_EQ(probe.After(Key::Space, false), "") << "pressed before the table existed";

    // The third argument freezes the frame. A press made while frozen stays hidden, and so does
    // its release afterwards, or closing an ad would set off an action in the game. A press the
    // game has seen gets its release even while frozen, so that nothing stays held.
    EXPECT_EQ(probe.After(Key::Space, true, true), "");
    EXPECT_EQ(probe.After(Key::Space, false), "") << "pressed to close an ad";

    EXPECT_EQ(probe.After(Key::Space, true), "S");
    EXPECT_EQ(probe.After(Key::Space, false, true), "PC") << "held when an ad came up";
}

TEST(ActionTable, MaskAndDisablingSilenceBindings)
{
    InputDevices devices;
    Probe probe(R"("type": "Button")");
    probe.table.SetBindingMask("Keys");
    EXPECT_EQ(probe.After(PadButton::South, true), "");
    EXPECT_EQ(probe.After(Key::Space, true), "SP");
    probe.table.Disable();
    // The letters gather between calls, so this also collects what Disable itself may have
    // reported: the action under way ends once.
    EXPECT_EQ(probe.After(Key::Space, false), "C");
    EXPECT_EQ(probe.After(Key::Space, true), "");
}

TEST(ActionTable, HandlerMayDestroyItsTable)
{
    InputDevices devices;
    Owner owner;
    auto probe = std::make_unique<Probe>(R"("type": "Button")");
    // The handler has an owner outside the probe, as the probe is what it destroys. The release
    // waits in the same update, so the devices still have input to work through after the table is
    // gone.
    probe->table.FindAction("A")->OnStarted.Subscribe(&owner, [&] { probe.reset(); });
    devices.FeedButton(Key::Space, true);
    devices.FeedButton(Key::Space, false);
    devices.Update();
    EXPECT_FALSE(probe);
}

TEST(ActionTable, FaultyTablesAreRefused)
{
    InputDevices devices;
    // Each table has one fault: an unknown type, an unknown interaction, a binding to an action
    // that is not there, an unknown key, a composite part without its composite, and maps that are
    // no list.
    for (const std::string& table : {
             TableOf(R"("type": "Lever")", ""),
             TableOf(R"("type": "Button", "interactions": "Hold")", ""),
             TableOf(R"("type": "Button")", R"({"action": "B", "path": "<Keyboard>/a"})"),
             TableOf(R"("type": "Button")", R"({"action": "A", "path": "<Keyboard>/ab"})"),
             TableOf(R"("type": "Value")", R"({"action": "A", "path": "<Keyboard>/a", "isPartOfComposite": true})"),
             std::string(R"({"maps": 3})"),
         })
        EXPECT_THROW(ActionTable{table}, DataError) << table;
}

TEST(MenuActions, StepOncePerPushEvenWhileFrozen)
{
    InputDevices devices;
    const MenuActions menu;
    devices.FeedButton(Key::DownArrow, true);
    devices.FeedButton(Key::DownArrow, false);
    devices.FeedButton(Key::Enter, true);
    // Frozen, and with the key already up again, yet the push must count as a step, since menus
    // are used while the game stands still.
    devices.Update(true);
    EXPECT_EQ(menu.Step(), Vec2(0, -1));
    EXPECT_TRUE(menu.Submitted());

    devices.FeedStick(Stick::GamepadLeft, {0.8f, 0.2f});
    devices.Update();
    // A slanted push becomes one whole step along its stronger axis: (0.8, 0.2) gives (1, 0).
    // While the stick stays pushed, Held goes on but Step gives nothing more.
    EXPECT_EQ(menu.Step(), Vec2(1, 0));
    EXPECT_FALSE(menu.Submitted());

    devices.FeedStick(Stick::GamepadLeft, {1, 0.1f});
    devices.Update();
    EXPECT_EQ(menu.Step(), Vec2(0));
    EXPECT_EQ(menu.Held(), Vec2(1, 0));
}

} // namespace
} // namespace Engine
