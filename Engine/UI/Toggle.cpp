/*
 * Switches between two optional objects by showing one and hiding the other.
 */
#include "Engine/UI/Toggle.h"

namespace Engine {

void Toggle::Describe(Fields& fields)
{
    Widget::Describe(fields);
    fields.Optional("isOn", isOn).Optional("shownWhenOn", shownWhenOn).Optional("shownWhenOff", shownWhenOff);
}

void Toggle::SetOn(bool on)
{
    if (on == isOn)
        return;
    // Comes before the event, so that listeners find the new state already in place.
    SetOnWithoutNotify(on);
    OnValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on)
{
    isOn = on;
    if (shownWhenOn)
        shownWhenOn->SetActive(on);
    if (shownWhenOff)
        shownWhenOff->SetActive(!on);
}

} // namespace Engine
