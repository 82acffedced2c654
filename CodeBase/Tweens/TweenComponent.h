#pragma once

#include "CodeBase/Tweens/Tween.h"
#include "Engine/Scene/Component.h"

namespace CodeBase::Tweens {

/// Opens and closes something by moving it between two poses. It starts closed, in whatever pose it is authored.
class TweenComponent : public Engine::Component {
public:
    Engine::Event<TweenComponent&> OnTweenStarted;
    Engine::Event<TweenComponent&> OnTweenEnded;

    /// Toggles and plays the change. Ignored while a change is being played.
    void Interact();

    bool IsOpen() const { return _isOpen; }
    bool IsAnimated() const { return _isAnimated; }
    Engine::SceneObject& Target() const { return *target; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnSwitchedOff() override;

    Engine::Routine PlayAnim();
    Engine::Routine PlayTween(const Tween& step);
    /// The steps in the order of the current toggle.
    const Tween& Step(std::size_t index) const;
    const TweenData& Goal(const Tween& step) const;
    void Finish();

    std::vector<Tween> tweens;
    Engine::Ref<Engine::SceneObject> target;
    bool _isAnimated = false;
    bool _isOpen = false;
};

} // namespace CodeBase::Tweens
