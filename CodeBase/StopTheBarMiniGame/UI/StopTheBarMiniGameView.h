#pragma once

#include "CodeBase/StopTheBarMiniGame/UI/BarView.h"

namespace CodeBase::StopTheBarMiniGame::UI {

/// The bar with one zone, which each level places anew.
class StopTheBarMiniGameView : public BarView {
public:
    /// The zone lies wholly inside the track: at its left end for a `zonePos` of 0, at its right end for 1.
    void Construct(float zonePos, float zoneSize);

private:
    void Describe(Engine::Fields& fields) override;
    bool CheckPlayerInZone() override { return IsBarInside(*zone); }

    Engine::Ref<Engine::UiRect> zone;
    float _zoneWidth = 0;
};

} // namespace CodeBase::StopTheBarMiniGame::UI
