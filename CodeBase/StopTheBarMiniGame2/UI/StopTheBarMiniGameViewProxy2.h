#pragma once

#include "CodeBase/StopTheBarMiniGame/UI/BarViewProxy.h"
#include "CodeBase/StopTheBarMiniGame2/UI/IStopTheBarMiniGameViewProxy2.h"
#include "CodeBase/StopTheBarMiniGame2/UI/StopTheBarMiniGameView2.h"

namespace CodeBase::StopTheBarMiniGame2::UI {

/// Loads the panel of the bar game with zones and fronts it.
class StopTheBarMiniGameViewProxy2
    : public StopTheBarMiniGame::UI::BarViewProxy<IStopTheBarMiniGameViewProxy2, StopTheBarMiniGameView2> {
public:
    Engine::Task<> Load() override;
    void Construct() override;
};

} // namespace CodeBase::StopTheBarMiniGame2::UI
