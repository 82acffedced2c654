/*
 * Solves puzzles by reading the screen and pressing at pixels, with mouse or finger depending on
 * the device. Most solvers follow one path: let the close-up settle, work on the puzzle, then wait
 * for its panel to close. Waits that matter throw on a timeout, so a puzzle left unsolved fails at
 * the step that stalled. A press stays down until `LetGo`, which lets drags and timed releases
 * share the same helpers.
 */
#include "Tests/Support/Puzzles.h"

#include "CodeBase/LockInteractive/LockPart.h"
#include "Engine/Platform/Device.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Widgets.h"

#include <fmt/core.h>

namespace Tests {
namespace {

using Engine::Vec2;
using Engine::Vec3;

constexpr int Finger = 0;
constexpr float CloseUpSeconds = 0.7f;
constexpr float DialTurnSeconds = 0.25f;
constexpr int DigitsOnADial = 10;
constexpr int PinsOfTheLock = 3;
constexpr int FramesOfAStroke = 6;

// Turns a timeout into an exception that names what was missing.
void Await(Game& game, std::string_view what, const std::function<bool()>& condition)
{
    if (!game.RunUntil(condition))
        throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

void AwaitClosing(Game& game, std::string_view panel)
{
    Await(game, fmt::format("{} to close", panel), [&] { return !IsShown(panel); });
    // The controls are back after the camera's blend, unless what follows the puzzle keeps them.
    static_cast<void>(game.RunUntil([&] { return game.HasControl(); }, CloseUpSeconds));
}

// Leaves the pointer down, so each call needs a `LetGo` after it. `MoveTo` and `LetGo` follow the
// same finger number, and so continue this touch.
void Press(Game& game, Vec2 pixel)
{
    if (Engine::Device::IsMobile()) {
        game.hands.TouchDown(Finger, pixel);
    } else {
        game.hands.MoveMouseTo(pixel);
        game.hands.Hold(Engine::MouseButton::Left);
    }
}

void MoveTo(Game& game, Vec2 pixel)
{
    Engine::Device::IsMobile() ? game.hands.TouchMove(Finger, pixel) : game.hands.MoveMouseTo(pixel);
}

void LetGo(Game& game)
{
    Engine::Device::IsMobile() ? game.hands.TouchUp(Finger) : game.hands.Release(Engine::MouseButton::Left);
}

void Tap(Game& game, Vec2 pixel)
{
    Press(game, pixel);
    LetGo(game);
}

} // namespace

LockCode ReadNote(Game& game, std::string_view note)
{
    WaitForCloseUp(game);
    const auto figure = [&](const std::string& name) {
        return game.Get<Engine::Text>(fmt::format("{}/Sheet/Writing/{}", note, name)).Value();
    };
    LockCode code{};
    // Each clue names a cell of the chart: row "2" and column "3" lead to "Chart/Row2/Column3",
    // whose text is the digit for this dial. A text that does not start with a number makes `stoi`
    // throw.
    for (std::size_t dial = 0; dial < code.size(); ++dial) {
        const std::string row = figure(fmt::format("Clue{}/Row", dial + 1));
        const std::string column = figure(fmt::format("Clue{}/Column", dial + 1));
        code[dial] = std::stoi(figure(fmt::format("Chart/Row{}/Column{}", row, column)));
    }
    // Only after all the figures are read, since they belong to the note that this puts away.
    Tap(game, PointOn("InspectionView/Close"));
    AwaitClosing(game, "InspectionView");
    return code;
}

void DialCode(Game& game, std::string_view strongbox, LockCode code)
{
    WaitForCloseUp(game);
    for (std::size_t index = 0; index < code.size(); ++index) {
        const auto& dial =
            game.Get<CodeBase::LockInteractive::LockPart>(fmt::format("{}/Lock/Dial{}", strongbox, index + 1));
        // Counts on each tap raising the dial by one, with 9 followed by 0. From 7 to 2 this gives
        // (2 - 7 + 10) % 10 = 5 taps; adding 10 keeps the remainder from being negative.
        int turns = (code[index] - dial.CurrentValue() + DigitsOnADial) % DigitsOnADial;
        // The lock looks at its dials only after a turn, so a code that was there from the start must be dialled anew.
        if (turns == 0 && index == 0)
            turns = DigitsOnADial;
        // The view may close before the last dial's turn if the lock already opens. Further taps
        // would then land on whatever lies behind it.
        for (; turns > 0 && IsShown("InspectionView"); --turns) {
            Tap(game, PixelOf(dial.Object().Position()));
            // Lets the dial finish its turn before the next tap.
            game.RunFor(DialTurnSeconds);
        }
    }
    AwaitClosing(game, "InspectionView");
}

void DrawWires(Game& game, std::string_view winchWires)
{
    // The strokes are aimed through the camera, so it must have come to rest first.
    WaitForCloseUp(game);
    for (const auto& route : SafeWireRoutes())
        DragOnBoard(game, winchWires, route);
    AwaitClosing(game, "WireDrawingView");
}

void PickLock(Game& game)
{
    // Every pin uses a zone of the same name, whose edges `StopBarIn` measures anew each time.
    for (int pin = 0; pin < PinsOfTheLock; ++pin)
        StopBarIn(game, "Zone");
    AwaitClosing(game, "StopTheBarMiniGameView");
}

void CrankWinch(Game& game)
{
    // The zones are taken from left to right, one press for each.
    for (const char* zone : {"Left", "Middle", "Right"})
        StopBarIn(game, zone);
    AwaitClosing(game, "StopTheBarMiniGameView2");
}

void FinishByAd(Game& game)
{
    Tap(game, PointOn("HUD/SpecialReward"));
    Tap(game, PointOn("HintPrompt/Yes"));
    // `CloseAd` throws if no ad is up yet, so its arrival is awaited first.
    Await(game, "the ad", [&] { return game.IsAdUp(); });
    game.CloseAd();
}

Vec2 PixelOf(Vec3 point)
{
    return Engine::Camera::Main()->WorldToScreenPoint(point);
}

void WaitForCloseUp(Game& game)
{
    game.RunFor(CloseUpSeconds);
}

void DragOnBoard(Game& game, std::string_view winchWires, const std::vector<Vec2>& points)
{
    const Engine::SceneObject& board = game.Object(fmt::format("{}/Board", winchWires));
    const auto pixel = [&](Vec2 point) { return PixelOf(board.ToWorld(Vec3(point, 0))); };
    // Needs at least one point, as `front` of an empty vector is undefined.
    Press(game, pixel(points.front()));
    for (std::size_t index = 1; index < points.size(); ++index) {
        // Each stretch takes six frames whatever its length; frame 3 is halfway. It starts at 1
        // because the pointer is already at the stretch's first point.
        for (float frame = 1; frame <= FramesOfAStroke; ++frame)
            MoveTo(game, pixel(Engine::Lerp(points[index - 1], points[index], frame / FramesOfAStroke)));
    }
    LetGo(game);
}

const std::array<std::vector<Vec2>, 3>& SafeWireRoutes()
{
    // Built on the first call and kept until the program ends, so the reference stays valid. From
    // top to bottom the wires start at heights 0.32, 0 and -0.32, and end at 0, -0.32 and 0.32.
    static const std::array<std::vector<Vec2>, 3> routes{{
        {{-0.68f, 0.32f}, {-0.5f, 0.4f}, {-0.1f, 0.4f}, {0.05f, 0.25f}, {0.45f, 0.25f}, {0.68f, 0}},
        {{-0.68f, 0}, {-0.1f, -0.02f}, {0.08f, -0.39f}, {0.45f, -0.39f}, {0.68f, -0.32f}},
        {{-0.68f, -0.32f}, {-0.45f, -0.4f}, {-0.05f, -0.4f}, {0.02f, 0.17f}, {0.45f, 0.17f}, {0.68f, 0.32f}},
    }};
    return routes;
}

void StopBarIn(Game& game, std::string_view zone)
{
    const std::string name = fmt::format("Card/Zones/{}", zone);
    // Only the middle of the zone counts. The margin on both sides allows for the marker moving on
    // in the frame that carries the release. Both edges are measured once, so the zone has to stay
    // still until then.
    const float left = PointOn(name, {0.3f, 0.5f}).x;
    const float right = PointOn(name, {0.7f, 0.5f}).x;

    // A button acts when it is let go.
    Press(game, PointOn("Card/Stop"));
    Await(game, "the marker", [&] {
        const float marker = PointOn("Card/Track/Marker").x;
        return marker > left && marker < right;
    });
    LetGo(game);
}

} // namespace Tests
