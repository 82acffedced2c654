/*
 * Plays the game at random. Each act draws a gesture by weight, which usually writes a line in the
 * diary, feeds input or changes the surroundings, and then up to three frames run. Buttons,
 * fingers and sticks may stay as a gesture left them, so later gestures start from whatever state
 * has built up. The diary keeps the latest lines, to tell what led up to a failure. Random numbers
 * are drawn in a fixed order, so adding or moving a draw changes the rest of a run.
 */
#include "Tests/Toughness/Monkey.h"

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Player/Components/PlayerCharacter.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "Engine/Core/Clock.h"
#include "Engine/Host/HouseAds.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Platform/AdManager.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/Widget.h"
#include "Tests/Support/Widgets.h"
#include "Tests/Toughness/WholeGame.h"

#include <fmt/format.h>

namespace Tests {
namespace {

using namespace Engine;

constexpr std::size_t DiaryLines = 60;
constexpr int Fingers = 3;

InputDevices& Devices()
{
    return InputDevices::Current();
}

} // namespace

void Monkey::Act()
{
    struct Gesture {
        void (Monkey::*make)();
        int weight;
    };
    // The weights add up to 100, the range of the draw in Act. If they came to less, the search
    // could run past the end of the table, so a new gesture must take its share from others.
    static constexpr Gesture Gestures[] = {
        {&Monkey::PressButton, 21},  {&Monkey::HoldOrRelease, 5}, {&Monkey::Walk, 8},         {&Monkey::Turn, 8},
        {&Monkey::ClickAnywhere, 9}, {&Monkey::ClickWidget, 12},  {&Monkey::Drag, 4},         {&Monkey::Touch, 6},
        {&Monkey::TiltOrScroll, 2},  {&Monkey::Resize, 1},        {&Monkey::Minimise, 1},     {&Monkey::Stutter, 1},
        {&Monkey::Wait, 7},          {&Monkey::Visit, 14},        {&Monkey::LoseOrFindAds, 1}};

    int lot = _random.Next(100);
    const Gesture* gesture = Gestures;
    // Takes weights off the lot until it turns negative. A lot of 23 leaves 2 after PressButton's
    // 21, then -3 after HoldOrRelease's 5, so the latter is made.
    while ((lot -= gesture->weight) >= 0)
        ++gesture;
    (this->*gesture->make)();
    // May be no frame at all, in which case the next gesture falls into the same frame.
    _game.Step(_random.Next(4));
}

std::string Monkey::Diary() const
{
    return fmt::format("{}", fmt::join(_diary, "\n"));
}

void Monkey::PressButton()
{
    const Control button = AnyButton();
    Note(fmt::format("press control {}", button.Index()));
    Devices().FeedButton(button, true);
    // With zero frames here, the press and the release arrive together.
    _game.Step(_random.Next(3));
    Devices().FeedButton(button, false);
}

void Monkey::HoldOrRelease()
{
    const Control button = AnyButton();
    // Turns the present state round, so a button held here stays down through other gestures until
    // something releases it.
    const bool down = !Devices().IsHeld(button);
    Note(fmt::format("{} control {}", down ? "hold" : "release", button.Index()));
    Devices().FeedButton(button, down);
}

void Monkey::Walk()
{
    Note("walk");
    // Drawn in a statement of its own, because the order in which arguments are evaluated is not
    // fixed and the two draws could change places.
    const Vec2 direction = AnyOffset(1);
    _game.Walk(direction, _random.Range(0.1f, 2));
}

void Monkey::Turn()
{
    Note("move the mouse");
    // One move in twenty may be fifty times as large as the others.
    _game.hands.MoveMouseBy(AnyOffset(OneIn(20) ? 20000 : 400));
}

void Monkey::ClickAnywhere()
{
    // Half the clicks go to the middle, where the crosshair is, and the rest anywhere.
    const Vec2 pixel = OneIn(2) ? Screen::Size() / 2.0f : AnyPixel();
    Note(fmt::format("click at {:.0f}, {:.0f}", pixel.x, pixel.y));
    _game.hands.ClickAt(pixel);
}

void Monkey::ClickWidget()
{
    const std::vector<Widget*> widgets = _game.UsableWidgets();
    if (widgets.empty())
        return;
    Widget& widget = *AnyOf(widgets);
    // Or most of the time would go by in the menu and behind the loading screen.
    if (widget.Object().Name() == "MainMenu" && !OneIn(10))
        return;
    Note("click " + widget.Object().Path());
    _game.Click(widget);
}

void Monkey::Drag()
{
    Note("drag");
    // Pulls the start towards the middle: 0.6 of an offset of at most 0.52 is 0.312, so it lies
    // between about 19% and 81% of the screen each way. The end may lie just outside.
    const Vec2 from = glm::mix(Screen::Size() / 2.0f, AnyPixel(), 0.6f);
    const Vec2 to = AnyPixel();
    _game.hands.Drag(from, to, 1 + _random.Next(20));
}

void Monkey::Touch()
{
    const int finger = _random.Next(Fingers);
    // Phases 2 and 3 both lift the finger, so that happens half the time. Nothing checks whether
    // the finger is down, so moves and lifts also come without a touch before them.
    const int phase = _random.Next(4);
    Note(fmt::format("finger {}, phase {}", finger, phase));
    if (phase == 0)
        Devices().FeedTouchDown(finger, AnyPixel());
    else if (phase == 1)
        Devices().FeedTouchMove(finger, AnyPixel());
    else
        Devices().FeedTouchUp(finger);
}

void Monkey::TiltOrScroll()
{
    Note("tilt a stick or scroll");
    constexpr Stick Sticks[] = {Stick::GamepadLeft, Stick::GamepadRight, Stick::GamepadDpad};
    const Stick stick = AnyOf(Sticks);
    // The stick is let go in two of three cases, so that it does not stay tilted for long.
    if (OneIn(3))
        Devices().FeedScroll(AnyOffset(5));
    else
        Devices().FeedStick(stick, OneIn(3) ? AnyOffset(1) : Vec2(0));
}

void Monkey::Resize()
{
    constexpr glm::ivec2 Sizes[] = {{1280, 720}, {1920, 1080}, {2400, 1080}, {800, 600},
                                    {720, 1280}, {3000, 200},  {1, 1}};
    const glm::ivec2 size = AnyOf(Sizes);
    Note(fmt::format("resize to {}x{}", size.x, size.y));
    Screen::Current().Resize(size.x, size.y);
    // Nobody stays with a window in which nothing can be seen.
    if (size.y <= 200) {
        // One more gesture is made in the tiny window before it returns to 1280x720. That gesture
        // can be another resize, which then nests in the same way.
        Act();
        Screen::Current().Resize(Sizes[0].x, Sizes[0].y);
    }
}

void Monkey::Minimise()
{
    Note("minimise and come back");
    // Held input is let go before the pause, as a window in the background would not hear of the
    // releases.
    Devices().FeedReleaseAll();
    _game.App().SetPaused(true);
    _game.App().SetPaused(false);
}

void Monkey::Stutter()
{
    Note("frames of odd lengths");
    // Runs from a frame in which no time passes to one of half a minute, with a new draw for each
    // frame.
    constexpr float Lengths[] = {0, 0.0001f, 0.1f, 30};
    for (int frames = _random.Next(10); frames > 0; --frames)
        _game.App().Frame(AnyOf(Lengths));
}

void Monkey::Wait()
{
    Note("wait");
    // The long wait sees a rewarded ad to its end.
    _game.RunFor(_random.Range(0, OneIn(3) ? 5 : 1));
}

void Monkey::LoseOrFindAds()
{
    // As on a phone that loses its network, between ads.
    const auto providers = World::Current().FindAll<HouseAds>();
    // The provider is left alone while a card is up, so an ad is not cut off halfway.
    if (providers.empty() || !providers.front()->IsRunning() || AdManager::Current().IsCardUp())
        return;
    _adsAreLost = !_adsAreLost;
    Note(_adsAreLost ? "no ad is ready from now on" : "ads are ready again");
    // Without a provider no ad is ready. The flag remembers the state, so the next call gives the
    // provider back.
    AdManager::Current().SetProvider(_adsAreLost ? nullptr : providers.front().Get());
}

void Monkey::Visit()
{
    if (!_game.HasControl())
        return;
    auto usables = World::Current().FindAll<CodeBase::Interactive::InteractiveObject>();
    // Objects that are not running are dropped first, so the visit goes to one that is running.
    std::erase_if(usables, [](const auto& usable) { return !usable->IsRunning(); });
    const SceneObject& target = AnyOf(usables)->Object();
    Collider* collider = target.GetInChildren<Collider>();
    const Vec3 aim = collider && collider->IsRunning() ? collider->Extent().Center() : target.Position();
    const Vec2 offset = AnyOffset(1.2f);
    // Looks for walkable floor within 1.5 of a point 0.8 below the aim and up to 1.2 to the side
    // along each axis. If there is none, the visit is dropped without a line in the diary.
    const auto floor = NavigationWorld::Current().Sample(aim + Vec3(offset.x, -0.8f, offset.y), 1.5f);
    if (!floor)
        return;

    Note(fmt::format("appear at {:.2f}, {:.2f}, {:.2f} and use {}", floor->x, floor->y, floor->z, target.Path()));
    auto& player = _game.Service<CodeBase::Player::IPlayerHandler>();
    SceneObject& spot = World::Current().Create("Spot");
    spot.SetPosition(*floor);
    player.SetPlayerPositionAndRotation(spot);
    spot.Destroy();
    // This has to follow the move, since the direction depends on where the camera is after it.
    player.SetRotation(Facing(aim - player.PlayerCharacter().CameraLook().Position()));
    // Keys still held from earlier gestures would carry the player away during the ten frames
    // before the click.
    Devices().FeedReleaseAll();
    _game.Step(10);
    _game.hands.ClickAt(Screen::Size() / 2.0f);
}

void Monkey::Note(std::string text)
{
    // Drops the oldest line once there are 60, so the diary does not grow with the length of the
    // run.
    if (_diary.size() == DiaryLines)
        _diary.pop_front();
    _diary.push_back(fmt::format("frame {}: {}", Time::Frame(), text));
}

Control Monkey::AnyButton()
{
    static constexpr Control Bound[] = {Key::Escape, Key::C,     Key::E,      Key::Q,
                                        Key::F,      Key::F,     Key::Digit1, Key::Digit2,
                                        Key::Digit3, Key::Enter, Key::Space,  MouseButton::Left};
    // One draw in three takes any control numbered before the first stick; the others keep to the
    // list above.
    return OneIn(3) ? Control::AtIndex(_random.Next(Control(Stick::GamepadLeft).Index())) : AnyOf(Bound);
}

Vec2 Monkey::AnyPixel()
{
    // An offset of 0.52 from the middle reaches from -2% to 102% of the screen, so some pixels lie
    // just beyond the edge.
    return Screen::Size() * (Vec2(0.5f) + AnyOffset(0.52f));
}

Vec2 Monkey::AnyOffset(float most)
{
    // Braces evaluate from left to right, so x is drawn before y with every compiler.
    return {_random.Range(-most, most), _random.Range(-most, most)};
}

} // namespace Tests
