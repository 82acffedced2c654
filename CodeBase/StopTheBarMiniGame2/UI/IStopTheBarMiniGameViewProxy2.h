#pragma once

#include "CodeBase/StopTheBarMiniGame/UI/IBarViewProxy.h"

namespace CodeBase::StopTheBarMiniGame2::UI {

/// The panel of the bar game with zones.
class IStopTheBarMiniGameViewProxy2 : public StopTheBarMiniGame::UI::IBarViewProxy {
public:
    /// Shows the panel with all its zones.
    virtual void Construct() = 0;
};

} // namespace CodeBase::StopTheBarMiniGame2::UI
