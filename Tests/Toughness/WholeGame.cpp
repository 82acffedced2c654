/*
 * Reads the state of the running game and plays it through its widgets, as a player would.
 * HasControl builds on IsInLevel, and GainControl repeats a cycle of finding usable widgets,
 * clicking one that leads on and letting time pass until HasControl holds. The waits count game
 * time in small steps and look at the widgets afresh each time, because running the game can
 * change or remove them. Situation describes the same state in words for failed checks.
 */
#include "Tests/Toughness/WholeGame.h"

#include "CodeBase/Gameplay/GameplayFlow.h"
#include "CodeBase/Gameplay/GameplayScope.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Core/Clock.h"
#include "Engine/Input/InputDevices.h"
#include "Engine/Platform/AdManager.h"
#include "Engine/Platform/Cursor.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/UiNode.h"
#include "Engine/UI/UiSystem.h"
#include "Engine/UI/Widget.h"
#include "Tests/Support/Widgets.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>

namespace Tests {
namespace {

using namespace Engine;

/// An ending, a restart and the next chore's cutscene, one after the other.
constexpr float LongestWait = 90;
// The pause between two looks at the screen, so LongestWait allows 360 of them.
constexpr float ReactionSeconds = 0.25f;
/// The longest that a player waits for the view to stand still after leaving a close-up.
constexpr float ViewTurnSeconds = 2;
constexpr char WalkingStick[] = "TouchControls/Stick";
constexpr int Thumb = 99;
// The order in this list carries no weight: where several match, GainControl takes the one that
// comes first among the usable widgets.
constexpr std::string_view WaysOn[] = {"Close", "Dismiss", "No",      "Next", "Skip",   "Exit",
                                       "Leave", "Back",    "Restart", "Play", "Option0"};

/// Whether the view moves on from where it is in the next moment.
bool IsViewMoving(Stage& stage)
{
    // The main camera is looked up anew for each pose, since it may change or go while the game
    // runs.
    const auto pose = [] {
        const Camera* camera = Camera::Main();
        return camera ? std::pair(camera->Object().Position(), camera->Object().Forward()) : std::pair(Vec3(), Vec3());
    };
    const auto before = pose();
    // This moves the game on, which is why the loop in GainControl can have an empty body. With 2
    // seconds in steps of 0.05 it calls here about forty times at most.
    stage.RunFor(0.05f);
    const auto after = pose();
    return glm::distance(before.first, after.first) > 0.002f || AngleBetween(before.second, after.second) > 0.2f;
}

} // namespace

// Being set is enough, even to an empty text or to 0.
bool WantsLongRuns()
{
    return std::getenv("TIPTOE_LONG_RUNS") != nullptr;
}

bool WholeGame::IsInLevel() const
{
    // The first cast yields null in any other scope and so guards the second, which casts a
    // reference and would throw on a mismatch.
    return dynamic_cast<CodeBase::Gameplay::GameplayScope*>(&Scopes::Current().Innermost()) &&
           !dynamic_cast<CodeBase::Gameplay::GameplayFlow&>(Service<IEntryPoint>()).IsPaused();
}

bool WholeGame::HasControl() const
{
    // IsInLevel stands first, so that the player's service is only asked for inside a level. A
    // phone has no pointer to lock, hence the alternative.
    return IsInLevel() && !Service<CodeBase::Player::IPlayerStateHandler>().IsInUiState() &&
           (Cursor::IsLocked() || Device::IsMobile()) && !AdManager::Current().IsCardUp() &&
           !IsShown("LoadingScreen") && !IsShown("HintPrompt");
}

std::vector<Widget*> WholeGame::UsableWidgets() const
{
    std::vector<Widget*> widgets;
    // With the pointer locked or hidden a mouse can reach no widget. GainControl takes the empty
    // list as a reason to click the middle of the screen.
    if (!Device::IsMobile() && (Cursor::IsLocked() || !Cursor::IsVisible()))
        return widgets;
    for (const Ref<Widget>& widget : World::Current().FindAll<Widget>()) {
        if (widget->IsRunning() && widget->IsInteractable() && UiSystem::Current().Screens().IsInReach(*widget))
            widgets.push_back(widget.Get());
    }
    return widgets;
}

void WholeGame::Click(Widget& widget)
{
    const Vec2 middle = UiNode::Of(widget.Object()).ScreenRect().Center();
    Device::IsMobile() ? hands.Tap(middle) : hands.ClickAt(middle);
}

void WholeGame::Walk(Vec2 direction, float seconds)
{
    if (IsShown(WalkingStick)) {
        // The touch lands just inside the edge of the stick: forward, (0, 1), gives the point
        // (0.5, 0.95).
        hands.TouchDown(Thumb, PointOn(WalkingStick, 0.5f + direction * 0.45f));
        RunFor(seconds);
        hands.TouchUp(Thumb);
    } else if (std::abs(direction.x) > std::abs(direction.y)) {
        // Only one key is held, that of the larger component. A tie such as (1, 1) goes to the
        // forward and backward keys.
        hands.HoldFor(direction.x > 0 ? Key::D : Key::A, seconds);
    } else {
        hands.HoldFor(direction.y > 0 ? Key::W : Key::S, seconds);
    }
}

bool WholeGame::ClickWhenUsable(std::string_view name)
{
    for (float waited = 0; waited < LongestWait; waited += ReactionSeconds) {
        for (Widget* widget : UsableWidgets()) {
            if (widget->Object().Name() == name) {
                // Returns straight after the click, as the widgets gathered before it may no
                // longer exist.
                Click(*widget);
                return true;
            }
        }
        RunFor(ReactionSeconds);
    }
    return false;
}

bool WholeGame::GainControl()
{
    // Earlier gestures may still hold keys or fingers. The step lets the game notice the release
    // before its state is read.
    InputDevices::Current().FeedReleaseAll();
    Step();
    for (float waited = 0; waited < LongestWait && !HasControl(); waited += ReactionSeconds) {
        const std::vector<Widget*> widgets = UsableWidgets();
        const auto wayOn = std::ranges::find_first_of(
            widgets, WaysOn, {}, [](const Widget* widget) { return std::string_view(widget->Object().Name()); });
        if (wayOn != widgets.end()) {
            Click(**wayOn);
            // Leaving a close-up turns the view back for a moment, and a tap before it is back lands on the close-up.
            for (float turned = 0; turned < ViewTurnSeconds && !HasControl() && IsViewMoving(*this); turned += 0.05f) {
            }
        } else if (widgets.empty() || AdManager::Current().IsCardUp()) { // A click anywhere also leaves the wardrobe.
            ClickAt(*this, Screen::Size() / 2.0f);
        }
        RunFor(ReactionSeconds);
    }
    // Asked again, because the loop also ends when the time runs out.
    return HasControl();
}

std::string WholeGame::Situation() const
{
    std::string text =
        fmt::format("in {} at frame {}, time scale {}, pointer {}; cameras:", World::Current().SceneKey(),
                    Time::Frame(), Time::Scale(), Cursor::IsLocked() ? "locked" : "free");
    for (const Ref<VirtualCamera>& camera : World::Current().FindAll<VirtualCamera>()) {
        if (const Vec3 at = camera->State().position; camera->IsRunning())
            text += fmt::format(" {} at {::.2f}", camera->Object().Path(), std::array{at.x, at.y, at.z});
    }
    text += "; widgets:";
    // Lists nothing on a desktop while the pointer is locked, even if widgets are on the screen.
    for (const Widget* widget : UsableWidgets())
        text += ' ' + widget->Object().Path();
    return text;
}

} // namespace Tests
