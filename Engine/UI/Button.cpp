/*
 * Turns a use of the widget into two calls, the data's event before the code's.
 */
#include "Engine/UI/Button.h"

namespace Engine {

void Button::Describe(Fields& fields)
{
    Widget::Describe(fields);
    fields.Optional("onClick", onClick);
}

void Button::Use()
{
    onClick();
    OnClick();
}

} // namespace Engine
