#pragma once

#include "CodeBase/StopTheBarMiniGame/UI/BarView.h"

namespace CodeBase::StopTheBarMiniGame2::UI {

/// The bar with several zones, each of which goes when it is hit.
class StopTheBarMiniGameView2 : public StopTheBarMiniGame::UI::BarView {
public:
    /// Puts the bar at the start and brings back every zone.
    void Construct();

private:
    void Describe(Engine::Fields& fields) override;
    bool CheckPlayerInZone() override;

    std::vector<Engine::Ref<Engine::UiRect>> zones;
};

} // namespace CodeBase::StopTheBarMiniGame2::UI
