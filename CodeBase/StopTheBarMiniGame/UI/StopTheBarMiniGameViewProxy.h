#pragma once

#include "CodeBase/StopTheBarMiniGame/UI/BarViewProxy.h"
#include "CodeBase/StopTheBarMiniGame/UI/IStopTheBarMiniGameViewProxy.h"
#include "CodeBase/StopTheBarMiniGame/UI/StopTheBarMiniGameView.h"

namespace CodeBase::StopTheBarMiniGame::UI {

/// Loads the panel of the bar game with levels and fronts it.
class StopTheBarMiniGameViewProxy : public BarViewProxy<IStopTheBarMiniGameViewProxy, StopTheBarMiniGameView> {
public:
    Engine::Task<> Load() override;
    void Construct(float zonePos, float zoneSize) override;
};

} // namespace CodeBase::StopTheBarMiniGame::UI
