#pragma once

#include "Engine/UI/UiRoot.h"

namespace Engine {

/// A panel that covers the screen, scaled so that the reference size always fits.
class ScreenRoot : public UiRoot {
public:
    static constexpr Vec2 ReferenceSize{1280, 720};

    static float PixelsPerUnit();
    static UiNode WholeScreen();

    int Order() const { return order; }
    UiNode Node() const override;
    using UiRoot::DrawTree;

private:
    void Describe(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

    int order = 0;
};

} // namespace Engine
