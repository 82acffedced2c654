#pragma once

#include "CodeBase/StopTheBarMiniGame/UI/IBarViewProxy.h"

namespace CodeBase::StopTheBarMiniGame::UI {

/// The panel of the bar game with levels.
class IStopTheBarMiniGameViewProxy : public IBarViewProxy {
public:
    /// Shows the panel with a new zone. Both numbers are shares of the track.
    virtual void Construct(float zonePos, float zoneSize) = 0;
};

} // namespace CodeBase::StopTheBarMiniGame::UI
