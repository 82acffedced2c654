#pragma once

#include "Engine/Rendering/PanelStyle.h"
#include "Engine/UI/UiRoot.h"

namespace Engine {

/// A panel that stands in the scene, centred on its object and seen from -Z.
class WorldRoot : public UiRoot {
public:
    UiNode Node() const override;

private:
    void Describe(Fields& fields) override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void Draw() const;

    Vec2 size{200, 100};
    float unitsPerMetre = 200;
    PanelStyle style = PanelStyle::Unlit;
};

} // namespace Engine
