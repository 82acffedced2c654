#pragma once

#include "Engine/Scene/Component.h"

namespace CodeBase::Tweens {
class TweenComponent;
}

namespace CodeBase::LockInteractive {

class LockComponent;

/// Opens a lid or a door when its lock is solved.
class LockTweenActivator : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Unlocked();

    Engine::Ref<LockComponent> lockComponent;
    Engine::Ref<Tweens::TweenComponent> tweenComponent;
};

} // namespace CodeBase::LockInteractive
