#pragma once

#include "CodeBase/StopTheBarMiniGame/BarStation.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::StopTheBarMiniGame {

/// One round of the game.
class StopTheBarLevel {
public:
    /// In track lengths a second.
    float Speed() const { return speed; }
    /// The zone's share of the track.
    float Size() const { return size; }

    void Describe(Engine::Fields& fields);

private:
    float speed = 1;
    float size = 0.2f;
};

/// A station at which the bar must be stopped in a zone once for each level, without a miss.
class StopTheBarComponent : public BarStation {
public:
    Engine::Event<StopTheBarComponent&> OnStart;
    Engine::Event<StopTheBarComponent&> OnSuccess;

    const std::vector<StopTheBarLevel>& Levels() const { return levels; }
    void Complete();
    void Fail() { onFail(); }

private:
    void Describe(Engine::Fields& fields) override;
    void RequestStart() override { OnStart(*this); }

    std::vector<StopTheBarLevel> levels;
    Engine::DesignerEvent onSuccess;
    Engine::DesignerEvent onFail;
};

} // namespace CodeBase::StopTheBarMiniGame
