#pragma once

#include "Engine/Scene/DesignerEvent.h"
#include "Engine/UI/Widget.h"

namespace Engine {

/// Raises an event for the code and one for the data when it is clicked.
class Button : public Widget {
public:
    Event<> OnClick;

private:
    void Describe(Fields& fields) override;
    void Use() override;

    DesignerEvent onClick;
};

} // namespace Engine
