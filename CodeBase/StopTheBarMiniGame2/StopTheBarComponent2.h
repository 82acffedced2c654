#pragma once

#include "CodeBase/StopTheBarMiniGame/BarStation.h"

namespace CodeBase::StopTheBarMiniGame2 {

/// A station at which the bar must be stopped in several zones of one track.
class StopTheBarComponent2 : public StopTheBarMiniGame::BarStation {
public:
    static constexpr std::size_t HitsToWin = 3;

    Engine::Event<StopTheBarComponent2&> OnStart;
    Engine::Event<StopTheBarComponent2&> OnSuccess;

    /// In track lengths a second.
    float Speed() const { return speed; }
    void Complete();

private:
    void Describe(Engine::Fields& fields) override;
    void RequestStart() override { OnStart(*this); }

    float speed = 1;
};

} // namespace CodeBase::StopTheBarMiniGame2
