#include "CodeBase/Tweens/TweenComponent.h"

#include "Engine/Core/Clock.h"

namespace CodeBase::Tweens {
namespace {

/// Tells being switched off from being destroyed, which also ends an object's activity.
bool IsSwitchedOff(const Engine::SceneObject* object)
{
    return object && (!object->IsActive() || IsSwitchedOff(object->Parent()));
}

} // namespace

void TweenComponent::Describe(Engine::Fields& fields)
{
    fields.Optional("tweens", tweens)
        .About("steps played in list order as it opens, and in reverse order as it closes")
        .Optional("target", target, Engine::Self)
        .About("the object that moves")
        .Callable("Interact", this, &TweenComponent::Interact);
}

void TweenComponent::Interact()
{
    if (_isAnimated)
        return;
    _isOpen = !_isOpen;
    if (Object().IsActiveInHierarchy())
        PlayAnim();
}

// Switching the object off stops the routine, which would leave the toggle unfinished for good.
void TweenComponent::OnSwitchedOff()
{
    if (!_isAnimated || !target || !IsSwitchedOff(&Object()))
        return;
    StopRoutines();
    for (std::size_t index = 0; index < tweens.size(); ++index)
        Step(index).Apply(*target, Goal(Step(index)));
    Finish();
}

Engine::Routine TweenComponent::PlayAnim()
{
    // Set first, so that a handler of the start cannot begin a second toggle.
    _isAnimated = true;
    OnTweenStarted(*this);
    for (std::size_t index = 0; _isAnimated && index < tweens.size(); ++index)
        co_await PlayTween(Step(index));
    Finish();
}

Engine::Routine TweenComponent::PlayTween(const Tween& step)
{
    const TweenData from = TweenData::Of(*target);
    const float duration = step.AnimationTime();
    for (float elapsed = 0; duration > 0 && elapsed <= duration;) {
        step.Apply(*target, Lerp(from, Goal(step), elapsed / duration));
        elapsed += Engine::Time::Delta();
        co_await Engine::NextFrame();
    }
    step.Apply(*target, Goal(step));
}

const Tween& TweenComponent::Step(std::size_t index) const
{
    return tweens[_isOpen ? index : tweens.size() - 1 - index];
}

const TweenData& TweenComponent::Goal(const Tween& step) const
{
    return _isOpen ? step.EndData() : step.StartData();
}

void TweenComponent::Finish()
{
    if (std::exchange(_isAnimated, false))
        OnTweenEnded(*this);
}

} // namespace CodeBase::Tweens
