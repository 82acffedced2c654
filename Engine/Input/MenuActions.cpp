/*
 * Sets up an action table with the UI map and boils its actions down to what a menu asks in each
 * frame: a step, a held direction, a submit or a cancel. The constructor subscribes to the actions
 * and then enables the map; after that, state changes only in the handlers. They note the current
 * frame number, and IsNow compares it with the present one, so a step or a submit lapses by itself
 * at the next update.
 */
#include "Engine/Input/MenuActions.h"

#include "Engine/Input/InputDevices.h"

#include <cmath>

namespace Engine {
namespace {

// No binding here names a group, and BindingFilter::Admits lets such bindings through whatever
// group is chosen.
constexpr std::string_view Table = R"json({
  "name": "Menus",
  "maps": [{
    "name": "UI",
    "actions": [
      { "name": "Navigate", "type": "Value" },
      { "name": "Submit", "type": "Button" },
      { "name": "Cancel", "type": "Button" }
    ],
    "bindings": [
      { "action": "Navigate", "path": "<Gamepad>/leftStick" },
      { "action": "Navigate", "path": "<Gamepad>/rightStick" },
      { "action": "Navigate", "path": "<Gamepad>/dpad" },
      { "action": "Navigate", "path": "<Joystick>/stick" },
      { "action": "Navigate", "path": "2DVector", "isComposite": true },
      { "action": "Navigate", "path": "<Keyboard>/w", "name": "up", "isPartOfComposite": true },
      { "action": "Navigate", "path": "<Keyboard>/upArrow", "name": "up", "isPartOfComposite": true },
      { "action": "Navigate", "path": "<Keyboard>/s", "name": "down", "isPartOfComposite": true },
      { "action": "Navigate", "path": "<Keyboard>/downArrow", "name": "down", "isPartOfComposite": true },
      { "action": "Navigate", "path": "<Keyboard>/a", "name": "left", "isPartOfComposite": true },
      { "action": "Navigate", "path": "<Keyboard>/leftArrow", "name": "left", "isPartOfComposite": true },
      { "action": "Navigate", "path": "<Keyboard>/d", "name": "right", "isPartOfComposite": true },
      { "action": "Navigate", "path": "<Keyboard>/rightArrow", "name": "right", "isPartOfComposite": true },
      { "action": "Submit", "path": "*/{Submit}" },
      { "action": "Cancel", "path": "*/{Cancel}" }
    ]
  }]
})json";

Vec2 MainDirection(Vec2 value)
{
    if (!IsPressed(value))
        return Vec2(0);
    // Keeps the stronger axis at full length: (-0.7, 0.6) becomes (-1, 0). On a tie the vertical
    // axis wins, so up and right held together, about (0.71, 0.71), give (0, 1).
    return glm::sign(std::abs(value.x) > std::abs(value.y) ? Vec2(value.x, 0) : Vec2(0, value.y));
}

} // namespace

MenuActions::MenuActions() : _table(Table, ActionTable::WhileFrozen::KeepWorking)
{
    ActionMap& map = _table.Map("UI");
    map.Action("Navigate").OnPerformed.Subscribe(this, &MenuActions::Navigate);
    // A value action that returns to zero raises only OnCanceled, so without this _held would keep
    // its last direction.
    map.Action("Navigate").OnCanceled.Subscribe(this, &MenuActions::Navigate);
    map.Action("Submit").OnPerformed.Subscribe(this, [this] { _submitFrame = InputDevices::Current().Frame(); });
    map.Action("Cancel").OnPerformed.Subscribe(this, [this] { _cancelFrame = InputDevices::Current().Frame(); });
    map.Enable();
}

bool MenuActions::IsNow(std::int64_t frame)
{
    // The stamps start at -1, which the frame count never is, so nothing is reported before the
    // first event.
    return frame == InputDevices::Current().Frame();
}

void MenuActions::Navigate(const InputAction& action)
{
    const Vec2 direction = MainDirection(action.ReadValue());
    // Holding right makes one step, however often the value changes; swinging from right straight
    // to up makes another.
    if (direction != _held && direction != Vec2(0)) {
        _step = direction;
        _stepFrame = InputDevices::Current().Frame();
    }
    // Stored even when zero, so that pushing the same way again after letting go counts as a new
    // step.
    _held = direction;
}

} // namespace Engine
