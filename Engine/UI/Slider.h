#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

class UiRect;

/// A number between two limits, from the left edge of its rectangle to the right.
class Slider : public Widget, public IDragListener {
public:
    Event<float> OnValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// Moves the value into the range without notifying.
    void SetRange(float lowest, float highest);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override { SetValueWithoutNotify(value); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    bool Nudge(Vec2 direction) override;
    bool SinksWhenPressed() const override { return false; }

    float min = 0;
    float max = 1;
    float value = 0;
    Ref<UiRect> fill;
    Ref<UiRect> handle;
};

} // namespace Engine
