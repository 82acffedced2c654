#pragma once

#include "Engine/Scene/Component.h"

namespace CodeBase::Interactive {
class InteractiveObject;
}

namespace CodeBase::StopTheBarMiniGame {

/// What the stations of both bar games share: using one starts its game, until that has been won.
class BarStation : public Engine::Component {
public:
    /// The speeds that data may give, in track lengths a second.
    static constexpr float SlowestSweep = 0.01f;
    static constexpr float FastestSweep = 100;

    bool IsCompleted() const { return _isCompleted; }
    /// Its game was left or never began, so it can be used again.
    void Release() { _isActive = false; }

protected:
    void Describe(Engine::Fields& fields) override;
    void MarkCompleted() { _isCompleted = true; }

private:
    virtual void RequestStart() = 0;
    void OnCreate() override;
    void Interacted();

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    bool _isCompleted = false;
    bool _isActive = false;
};

} // namespace CodeBase::StopTheBarMiniGame
