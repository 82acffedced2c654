#pragma once

#include "Engine/Core/Event.h"

namespace CodeBase::StopTheBarMiniGame::UI {

/// What the panels of both bar games offer.
class IBarViewProxy {
public:
    virtual ~IBarViewProxy() = default;

    virtual Engine::Event<>& OnExit() = 0;
    /// Carries whether the bar was inside a zone.
    virtual Engine::Event<bool>& OnPlayerStoppedBar() = 0;
    virtual void Hide() = 0;
    virtual void SetBarValue(float value) = 0;
};

} // namespace CodeBase::StopTheBarMiniGame::UI
