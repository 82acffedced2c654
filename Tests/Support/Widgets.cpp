/*
 * Finds widgets by the end of their path, turns them into pixels and feeds presses, moves and
 * releases there, by mouse or by finger depending on the device. Gestures by name go through
 * PointOn, which throws if the widget is not shown. The gestures step the stage themselves, and
 * where those steps fall decides which input shares a frame.
 */
#include "Tests/Support/Widgets.h"

#include "Engine/Input/InputDevices.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/Anchor.h"
#include "Engine/UI/ScreenRoot.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiNode.h"

#include <fmt/core.h>

namespace Tests {
namespace {

using namespace Engine;

// Matches from the last name backwards, and lets ancestors be skipped. For "SettingsView/Close",
// an object "Close" inside "Panel" inside "SettingsView" answers: "Panel" does not match, but the
// next ancestor does. A name without a slash is compared whole, since npos + 1 is 0.
bool AnswersTo(const SceneObject& object, std::string_view name)
{
    const std::size_t slash = name.rfind('/');
    if (object.Name() != name.substr(slash + 1))
        return false;
    if (slash == 0 || slash == std::string_view::npos)
        return true;
    for (const SceneObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (AnswersTo(*ancestor, name.substr(0, slash)))
            return true;
    }
    return false;
}

// Searches depth first, a parent before its children, and returns the first match. An inactive
// object hides its whole subtree, and objects outside a UiRoot do not count even if the name fits.
SceneObject* FindAmong(const SceneObject::List& objects, std::string_view name)
{
    for (const auto& object : objects) {
        if (!object->IsActive())
            continue;
        if (AnswersTo(*object, name) && object->GetInParents<UiRoot>())
            return object.get();
        if (SceneObject* found = FindAmong(object->Children(), name))
            return found;
    }
    return nullptr;
}

SceneObject& Shown(std::string_view name)
{
    SceneObject* object = FindShown(name);
    if (!object)
        throw std::runtime_error(fmt::format("no widget \"{}\" is shown", name));
    return *object;
}

// Differs from the numbers TestPlayer gives its fingers, so a click on a widget does not disturb a
// thumb on the stick.
constexpr int Finger = -1;

void PressAt(Vec2 pixel)
{
    InputDevices& devices = InputDevices::Current();
    if (Device::IsMobile())
        return devices.FeedTouchDown(Finger, pixel);
    // The pointer must be in place before the button goes down. Its travel is given as zero, so
    // the jump does not count as mouse movement.
    devices.FeedMouseMove(pixel, Vec2(0));
    devices.FeedButton(MouseButton::Left, true);
}

void MoveTo(Vec2 pixel, Vec2 delta)
{
    InputDevices& devices = InputDevices::Current();
    Device::IsMobile() ? devices.FeedTouchMove(Finger, pixel) : devices.FeedMouseMove(pixel, delta);
}

void LetGo()
{
    InputDevices& devices = InputDevices::Current();
    Device::IsMobile() ? devices.FeedTouchUp(Finger) : devices.FeedButton(MouseButton::Left, false);
}

} // namespace

SceneObject* FindShown(std::string_view name)
{
    return FindAmong(World::Current().Roots(), name);
}

Vec2 PointOn(std::string_view name, Vec2 share)
{
    // For a rectangle from (100, 50) with size (200, 40), the share (0.5, 0.5) gives the pixel
    // (200, 70).
    const Rect rect = UiNode::Of(Shown(name)).ScreenRect();
    return rect.min + rect.Size() * share;
}

std::string TextOf(std::string_view name)
{
    return Ref<Text>(Shown(name).GetInChildren<Text>())->Value();
}

std::string ClippedTexts()
{
    // The negative inset widens the screen by a pixel on each side, so that a text right at the
    // edge is not reported over a rounding error.
    const Rect screen = Inset({{}, Screen::Size()}, Vec4(-1));
    std::string paths;
    for (const Ref<Text>& text : World::Current().FindAll<Text>()) {
        if (!text->IsRunning() || !text->Object().GetInParents<ScreenRoot>())
            continue;
        const Rect rect = UiNode::Of(text->Object()).ScreenRect();
        if (text->Overflows() || !screen.Contains(rect.min) || !screen.Contains(rect.max))
            paths += text->Object().Path() + "\n";
    }
    return paths;
}

void ClickAt(Stage& stage, Vec2 pixel)
{
    // With no frames in between, the loop in Drag and its division are skipped, which leaves a
    // press and a release.
    Drag(stage, pixel, pixel, 0);
}

void Click(Stage& stage, std::string_view name)
{
    ClickAt(stage, PointOn(name));
}

void DartAndClick(Stage& stage, std::string_view name)
{
    InputDevices& devices = InputDevices::Current();
    const Vec2 to = PointOn(name);
    // The travel is worked out before the pointer moves, as the old position is gone afterwards.
    // No step comes between the three events, so they reach the same frame.
    devices.FeedMouseMove(to, to - devices.MousePosition());
    devices.FeedButton(MouseButton::Left, true);
    devices.FeedButton(MouseButton::Left, false);
    stage.Step();
}

void Drag(Stage& stage, Vec2 from, Vec2 to, int frames)
{
    PressAt(from);
    stage.Step();
    for (int frame = 1; frame <= frames; ++frame) {
        const Vec2 step = (to - from) / static_cast<float>(frames);
        // Each position is counted from the start, so errors do not add up. From 0 to 100 in four
        // frames the pointer stops at 25, 50, 75 and 100.
        MoveTo(from + step * static_cast<float>(frame), step);
        stage.Step();
    }
    LetGo();
    stage.Step();
}

void Swipe(Stage& stage, Vec2 from, Vec2 to, int frames)
{
    constexpr int MovesPerFrame = 4;
    const int moves = frames * MovesPerFrame;
    const Vec2 step = (to - from) / static_cast<float>(moves);
    PressAt(from);
    for (int move = 1; move <= moves; ++move) {
        MoveTo(from + step * static_cast<float>(move), step);
        // Four frames make 16 moves, with steps after the 4th, 8th and 12th. The last four share
        // their frame with the release, just as the first four share theirs with the press.
        if (move % MovesPerFrame == 0 && move < moves)
            stage.Step();
    }
    LetGo();
    stage.Step();
}

void Choose(Stage& stage, std::string_view dropdown, int index)
{
    // This click runs its frames before the entry is looked up, and the entry has to be on screen
    // by then or the second click throws.
    Click(stage, dropdown);
    Click(stage, fmt::format("{}/Option{}", dropdown, index));
}

} // namespace Tests
