/*
 * Tests the window against real SDL events: they are pushed into SDL's queue, the application runs
 * one turn, and the resulting device state, clock or log is read. Nothing pushed shows in the
 * devices before the next Run, so each test alternates between the two. The last test makes
 * windows directly, to see the errors they throw.
 */
#include "Engine/Assets/TypeCatalog.h"
#include "Engine/Core/Clock.h"
#include "Engine/Host/Window.h"
#include "Engine/Input/InputDevices.h"
#include "Tests/Support/Eyes.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

using namespace Engine;
using namespace Tests;

namespace {

// Turns the pause callback into log lines, which the test can look up through the stage.
class PauseLog : public Component {
    void OnApplicationPause(bool paused) override { Log::Information("paused: {}", paused); }
};

/// Each `Run` of this stage is one turn of the window's loop.
Stage Windowed()
{
    return Stage(R"([{"components": {"PauseLog": {}}}])",
                 InWindow({.extraTypes = [](TypeCatalog& catalog) { catalog.Add<PauseLog>(); },
                           .adjust = [](Options& options) { options.frames = 1; }}));
}

void Push(SDL_Event event)
{
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on failure.
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

TEST(Window, FeedsKeysMouseAndFingersWithUpPositive)
{
    Stage stage = Windowed();
    const InputDevices& devices = InputDevices::Current();
    stage.App().Run();
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_3}}});
    Push({.key = {.type = SDL_KEYUP, .keysym = {.scancode = SDL_SCANCODE_3}}});
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W}}});
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = 28, .y = 5, .xrel = 600}});
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = 30, .y = 0}});
    Push({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.25f}});
    stage.App().Run();
    // The key went down and up within one turn and must still count as pressed.
    EXPECT_TRUE(devices.WentDown(Key::Digit3));
    EXPECT_TRUE(devices.IsHeld(Key::W));
    // SDL counts y downwards and the engine upwards. With a picture of 320 by 180, the mouse at y
    // = 0 is at 180 - 1 - 0 = 179, and the finger at (0.5, 0.25) is at 0.5 × 320 = 160 and 0.75 ×
    // 180 = 135. The delta is the way from (28, 5) to (30, 0), which is 2 right and 5 up; the xrel
    // of 600 plays no part in it.
    EXPECT_EQ(devices.MousePosition(), Vec2(30, 179));
    EXPECT_EQ(devices.ValueOf(MouseAxis::Delta), Vec2(2, 5));
    EXPECT_EQ(devices.ValueOf({0, TouchPart::Position}), Vec2(160, 135));

    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    stage.App().Run();
    // No key-up was sent for W, so losing the focus alone must let go of it.
    EXPECT_FALSE(devices.IsHeld(Key::W));
}

TEST(Window, AGamepadIsNotAlsoAJoystickAndLetsGoWhenUnplugged)
{
    // Without this hint SDL drops joystick events while the program has no window in focus, as may
    // happen in a test run.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Stage stage = Windowed();
    const InputDevices& devices = InputDevices::Current();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    stage.App().Run();
    // SDL finds a joystick by its instance only once it has been opened, so the turn before this
    // must have opened the new pad.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_TRUE(pad);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    stage.App().Run();
    // SDL's lowest axis value means up, so it must arrive as nearly +1.
    EXPECT_GT(devices.ValueOf(Stick::GamepadLeft).y, 0.99f);
    EXPECT_TRUE(devices.IsHeld(PadButton::South));
    EXPECT_FALSE(devices.IsHeld(PadButton::JoystickTrigger));

    SDL_JoystickDetachVirtual(index);
    stage.App().Run();
    EXPECT_EQ(devices.ValueOf(Stick::GamepadLeft), Vec2(0));
    EXPECT_FALSE(devices.IsHeld(PadButton::South));
}

TEST(Window, TheGameStandsStillWhileMinimised)
{
    Stage stage = Windowed();
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    stage.App().Run();
    EXPECT_TRUE(stage.Logged("paused: true"));
    EXPECT_EQ(Time::Now(), 0);

    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    stage.App().Run();
    EXPECT_TRUE(stage.Logged("paused: false"));
    EXPECT_GT(Time::Now(), 0);
}

TEST(Window, SaysWhatIsMissing)
{
    // The two drivers fail at different stages: SDL has no driver called "none", while "dummy"
    // starts but offers no OpenGL context.
    for (const auto& [driver, problem] : {std::pair{"none", "no display"}, {"dummy", "OpenGL ES 3.0"}}) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        EXPECT_THAT([] { Window("", {64, 64}, true); },
                    testing::ThrowsMessage<WindowError>(testing::HasSubstr(problem)));
    }
}

} // namespace
