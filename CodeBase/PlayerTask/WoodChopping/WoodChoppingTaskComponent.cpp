/*
 * Runs the chopping chore with a single log object that is used again and again. LogClicked
 * filters and counts the clicks; the one that splits the log raises the progress, may complete the
 * chore, and starts ChangeLogs. That routine plays the split, waits, then puts the axe, the parts
 * and the log back for the next round. OnTaskStart and OnEnd swap the working axe for the fake one
 * and back.
 */
#include "CodeBase/PlayerTask/WoodChopping/WoodChoppingTaskComponent.h"

#include "CodeBase/Utility/Extensions/VectorExtensions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Clock.h"

namespace CodeBase::PlayerTask {

void WoodChoppingTaskComponent::Describe(Engine::Fields& fields)
{
    TaskComponent::Describe(fields);
    fields.Required("mainLog", mainLog)
        .Required("mainPlace", mainPlace)
        .Optional("animationDuration", animationDuration)
        .Ranged("clicksRequired", clicksRequired, 1, 1000)
        .Optional("clickDelay", clickDelay)
        .Ranged("logCount", logCount, 1, 10000)
        .Required("axe", axe)
        .Required("fakeAxe", fakeAxe)
        .Optional("axeReadyPos", axeReadyPos)
        .Optional("axeReadyRot", axeReadyRot)
        .Required("animator", animator)
        .Optional("parts", parts)
        .Required("tutorial", tutorial)
        .Required("audioSource", audioSource, Engine::Sibling)
        .Optional("clip", clip)
        .Optional("alternativeEnding", alternativeEnding)
        .Optional("alternativeEndingEnabled", alternativeEndingEnabled)
        .Callable("SetAlternativeEnding", this, &WoodChoppingTaskComponent::SetAlternativeEnding);
}

void WoodChoppingTaskComponent::OnConstruct()
{
    // The resting pose is read before RaiseAxe first changes it, so that OnEnd can restore it.
    _axePosition = axe->LocalPosition();
    _axeRotation = axe->LocalRotation();
    _currentLog = mainLog;
    mainLog->OnClicked.Subscribe(this, &WoodChoppingTaskComponent::LogClicked);
}

void WoodChoppingTaskComponent::OnTaskStart()
{
    axe->SetActive(true);
    fakeAxe->SetActive(false);
    RaiseAxe();
    TaskUI().SetProgress(_progress);
    _currentLog->Activate();
    _isStarted = true;
    tutorial->SetActive(true);
}

void WoodChoppingTaskComponent::OnEnd()
{
    axe->SetActive(false);
    fakeAxe->SetActive(true);
    axe->SetLocalPosition(_axePosition);
    axe->SetLocalRotation(_axeRotation);
    _isStarted = false;
    _currentLog->Deactivate();
    tutorial->SetActive(false);
}

void WoodChoppingTaskComponent::OnUpdate()
{
    // Runs on below zero, which does no harm: only a positive delay blocks a click, and the next
    // accepted click sets it afresh.
    if (_isStarted && !IsCompleted())
        _delay -= Engine::Time::Delta();
}

void WoodChoppingTaskComponent::LogClicked(TreeLog& log, Engine::Vec2 position)
{
    // A press is dropped, not saved up, while the delay runs or a split is playing. TakesPressAt
    // also refuses it once the chore is completed.
    if (!_isStarted || _isAnimated || _delay > 0 || _currentLog != &log || !TakesPressAt(position))
        return;
    _delay = clickDelay;
    ++_clicks;
    log.SetProgress(static_cast<float>(_clicks) / static_cast<float>(clicksRequired));
    if (_clicks < clicksRequired)
        return;

    // With 100 logs, the first gives 0.01, shown as 1.00%; the hundredth gives 1 and completes the
    // chore.
    ++_currentLogCount;
    _progress = _currentLogCount / static_cast<float>(logCount);
    TaskUI().SetProgress(_progress);
    audioSource->PlayOneShot(clip);
    if (_currentLogCount >= static_cast<float>(logCount))
        Complete();
    _clicks = 0;
    // The last log is split as well, so this follows completion too.
    ChangeLogs();
}

Engine::Routine WoodChoppingTaskComponent::ChangeLogs()
{
    _isAnimated = true;
    _currentLog->Deactivate();
    animator->SetEnabled(true);
    animator->Play("WoodChopping");
    co_await Engine::Seconds(animationDuration);
    co_await Engine::Frames(2);

    // Goes off before the poses below are set, so that the animation does not go on driving them.
    animator->SetEnabled(false);
    RaiseAxe();
    // Back to the zero local pose, where the pieces make up a whole log again.
    for (const auto& part : parts) {
        part->SetLocalPosition({});
        part->SetLocalRotation(Engine::NoRotation);
        part->SetActive(true);
    }
    _currentLog->Object().SetPose(*mainPlace);
    // The player may have left during the split; the bar must not stay behind in the yard.
    if (_isStarted)
        _currentLog->Activate();
    // Cleared last, so no click counts until the next log is in place.
    _isAnimated = false;
}

void WoodChoppingTaskComponent::RaiseAxe()
{
    axe->SetLocalPosition(axeReadyPos);
    axe->SetLocalRotation(Utility::VectorExtensions::Euler(axeReadyRot));
}

// Reached from the last log and from the reward, whichever comes first; MarkCompleted stops the
// second. CompleteWith would not do here, as it raises taskCompleted in every case. After a reward
// the progress passed on may be below 1.
void WoodChoppingTaskComponent::Complete()
{
    if (!MarkCompleted())
        return;
    (alternativeEndingEnabled ? alternativeEnding : taskCompleted)();
    OnTaskEnded(*this, _progress);
    TaskUI().Hide();
}

} // namespace CodeBase::PlayerTask
