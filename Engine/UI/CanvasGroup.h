#pragma once

#include "Engine/UI/UiElement.h"

namespace Engine {

/// Fades, greys out or lets the pointer through its object and all below it.
class CanvasGroup : public UiElement {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    void SetInteractable(bool value) { interactable = value; }
    void SetTakesPointer(bool value) { takesPointer = value; }

private:
    void Describe(Fields& fields) override;
    void Arrange(UiNode& node) override;

    float alpha = 1;
    bool interactable = true;
    bool takesPointer = true;
};

} // namespace Engine
