/*
 * Translates textual control paths into the controls that they stand for, and controls back into
 * the name of their device. ResolveControlPath lets three helpers add their matches to one list:
 * fixed names, letters and digits, and touches. One path may give several sources, and a path that
 * matches nothing is an error.
 */
#include "Engine/Input/ControlPath.h"

#include "Engine/Core/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

namespace Engine {
namespace {

struct NamedControl {
    std::string_view path;
    Control control;
};

// A path that appears several times stands for all of those controls. Each control first stands under its own device.
constexpr NamedControl NamedControls[] = {
    {"<Keyboard>/escape", Key::Escape},
    {"<Keyboard>/enter", Key::Enter},
    {"<Keyboard>/space", Key::Space},
    {"<Keyboard>/tab", Key::Tab},
    {"<Keyboard>/upArrow", Key::UpArrow},
    {"<Keyboard>/downArrow", Key::DownArrow},
    {"<Keyboard>/leftArrow", Key::LeftArrow},
    {"<Keyboard>/rightArrow", Key::RightArrow},
    {"<Mouse>/leftButton", MouseButton::Left},
    {"<Mouse>/rightButton", MouseButton::Right},
    {"<Mouse>/middleButton", MouseButton::Middle},
    {"<Mouse>/position", MouseAxis::Position},
    {"<Mouse>/delta", MouseAxis::Delta},
    {"<Mouse>/scroll", MouseAxis::Scroll},
    {"<Gamepad>/buttonSouth", PadButton::South},
    {"<Gamepad>/buttonEast", PadButton::East},
    {"<Gamepad>/buttonWest", PadButton::West},
    {"<Gamepad>/buttonNorth", PadButton::North},
    {"<Gamepad>/leftStick", Stick::GamepadLeft},
    {"<Gamepad>/rightStick", Stick::GamepadRight},
    {"<Gamepad>/dpad", Stick::GamepadDpad},
    {"<Joystick>/trigger", PadButton::JoystickTrigger},
    {"<Joystick>/stick", Stick::Joystick},
    {"<Joystick>/{Hatswitch}", Stick::JoystickHat},
    {"<Touchscreen>/Press", {PrimaryTouch, TouchPart::Press}},
    {"<Pointer>/delta", MouseAxis::Delta},
    {"<Pointer>/delta", {PrimaryTouch, TouchPart::Delta}},
    {"*/{Submit}", Key::Enter},
    {"*/{Submit}", PadButton::South},
    {"*/{Submit}", PadButton::JoystickTrigger},
    {"*/{Cancel}", Key::Escape},
    {"*/{Cancel}", PadButton::East},
};

constexpr std::pair<std::string_view, TouchPart> TouchParts[] = {{"press", TouchPart::Press},
                                                                 {"position", TouchPart::Position},
                                                                 {"startPosition", TouchPart::StartPosition},
                                                                 {"delta", TouchPart::Delta}};

// Leaves the text untouched when the prefix does not match, so a caller can try one prefix after
// another.
bool Consume(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

void AddNamed(std::string_view path, std::vector<ControlSource>& sources)
{
    for (const auto& [name, control] : NamedControls) {
        std::string_view rest = path;
        if (!Consume(rest, name))
            continue;
        // An exact match yields the whole control. For "<Gamepad>/leftStick/up" the rest is "/up",
        // which yields the left stick with the direction (0, 1). Any other rest yields nothing.
        if (rest.empty())
            sources.push_back({control});
        else if (control.IsStick() && Consume(rest, "/"))
            if (const auto direction = DirectionNamed(rest))
                sources.push_back({control, *direction});
    }
}

void AddLetterOrDigit(std::string_view path, std::vector<ControlSource>& sources)
{
    // The position in this string must equal the value of the Key: "c" is at 2, like Key::C, and
    // "7" at 26 + 7 = 33, like Key::Digit7.
    constexpr std::string_view InKeyOrder = "abcdefghijklmnopqrstuvwxyz0123456789";
    // The length matters because find would also accept an empty text or a run such as "abc", both
    // at index 0.
    if (!Consume(path, "<Keyboard>/") || path.size() != 1)
        return;
    if (const size_t index = InKeyOrder.find(path); index != std::string_view::npos)
        sources.push_back({static_cast<Key>(index)});
}

void AddTouches(std::string_view path, std::vector<ControlSource>& sources)
{
    if (!Consume(path, "<Touchscreen>/"))
        return;
    for (int slot = 0; slot <= PrimaryTouch; ++slot) {
        std::string_view rest = path;
        const bool isNamed = slot == PrimaryTouch
                                 ? Consume(rest, "primaryTouch/")
                                 : Consume(rest, "touch*/") || Consume(rest, fmt::format("touch{}/", slot));
        for (const auto& [name, part] : TouchParts) {
            if (isNamed && rest == name)
                sources.push_back({{slot, part}});
        }
    }
}

} // namespace

std::vector<ControlSource> ResolveControlPath(std::string_view path)
{
    // No Control exists for these devices. Their paths resolve to an empty list instead of an
    // error, so a table may still mention them.
    if (path.starts_with("<Pen>/") || path.starts_with("<XRController>/"))
        return {};
    std::vector<ControlSource> sources;
    AddNamed(path, sources);
    AddLetterOrDigit(path, sources);
    AddTouches(path, sources);
    if (sources.empty())
        throw DataError(fmt::format("no control \"{}\"", path));
    return sources;
}

Control ButtonAtPath(std::string_view path)
{
    const auto sources = ResolveControlPath(path);
    if (sources.size() != 1 || !sources.front().control.IsButton())
        throw DataError(fmt::format("\"{}\" is not one button", path));
    return sources.front().control;
}

std::string_view DeviceOf(Control control)
{
    // Keys and touches are answered without the table, which lists only some of them.
    if (control.IsKey())
        return "<Keyboard>";
    if (control.IsTouch())
        return "<Touchscreen>";
    // Every other button, stick and mouse axis has a row, which the unchecked dereference relies
    // on. The first row decides: MouseAxis::Delta finds "<Mouse>/delta" before "<Pointer>/delta"
    // and gives "<Mouse>".
    const std::string_view path = std::ranges::find(NamedControls, control, &NamedControl::control)->path;
    return path.substr(0, path.find('/'));
}

std::optional<Vec2> DirectionNamed(std::string_view name)
{
    if (name == "up")
        return Vec2(0, 1);
    if (name == "down")
        return Vec2(0, -1);
    if (name == "left")
        return Vec2(-1, 0);
    if (name == "right")
        return Vec2(1, 0);
    return std::nullopt;
}

} // namespace Engine
