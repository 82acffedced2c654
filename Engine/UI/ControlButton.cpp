/*
 * Feeds a control to the input devices as a touch holds and releases it.
 */
#include "Engine/UI/ControlButton.h"

#include "Engine/Input/ControlPath.h"
#include "Engine/Input/InputDevices.h"

namespace Engine {

void ReadField(const DataNode& node, ControlButton::Path& path)
{
    const std::string& text = node.AsString();
    try {
        path.button = ButtonAtPath(text);
    } catch (const DataError& error) {
        node.Fail(error.what());
    }
}

void ControlButton::Describe(Fields& fields)
{
    fields.Required("control", control);
}

void ControlButton::Hold(bool held)
{
    // Only a change is fed, so the release that follows a switch-off does not feed a second one.
    if (std::exchange(_isHeld, held) != held)
        InputDevices::Current().FeedButton(control.button, held);
}

} // namespace Engine
