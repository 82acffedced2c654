/*
 * Runs the weeding chore over a list of weeds. A click comes in through WeedClicked, which checks
 * it, moves the broom and calls Pull; the pull that finishes a weed leads to WeedDone, which
 * removes it and works out the progress anew.
 */
#include "CodeBase/PlayerTask/Weeding/WeedingTaskComponent.h"

#include "Engine/Cameras/VirtualCamera.h"

namespace CodeBase::PlayerTask {

void WeedingTaskComponent::Describe(Engine::Fields& fields)
{
    TaskComponent::Describe(fields);
    // WeedDone divides by the size of the list, so it must not be empty. A click count below 1
    // would never be matched, as Pull compares after adding one.
    fields.Optional("weeds", weeds, [this] { Object().CollectInChildren(weeds); })
        .Rule("weeds", "must not be empty", [this] { return !weeds.empty(); })
        .Ranged("clickCount", clickCount, 1, 1000)
        .Required("tutorial", tutorial)
        .Required("broomParent", broomParent)
        .Optional("weedClicked", weedClicked);
}

void WeedingTaskComponent::OnConstruct()
{
    for (const auto& weed : weeds) {
        weed->Construct(VirtualCamera().Object(), clickCount);
        weed->OnDone.Subscribe(this, &WeedingTaskComponent::WeedDone);
        weed->OnClicked.Subscribe(this, &WeedingTaskComponent::WeedClicked);
    }
}

void WeedingTaskComponent::OnTaskStart()
{
    // Weeds pulled before the player left are gone by now, hence the check.
    for (const auto& weed : weeds) {
        if (weed)
            weed->OnTaskStart();
    }
    TaskUI().SetProgress(_progress);
    tutorial->SetActive(true);
}

void WeedingTaskComponent::OnEnd()
{
    for (const auto& weed : weeds) {
        if (weed)
            weed->DisableCanvas();
    }
    tutorial->SetActive(false);
}

void WeedingTaskComponent::WeedDone(Weed& weed)
{
    ++_completedWeeds;
    weed.Object().Destroy();
    // The list keeps its size when weeds go: with four, the third gives 0.75 and the fourth
    // exactly 1.
    _progress = static_cast<float>(_completedWeeds) / static_cast<float>(weeds.size());
    TaskUI().SetProgress(_progress);
    if (_progress >= 1)
        CompleteWith(_progress);
}

void WeedingTaskComponent::WeedClicked(Weed& weed, Engine::Vec2 position)
{
    if (!TakesPressAt(position))
        return;
    const Engine::Vec3 spot = weed.Object().Position();
    broomParent->SetPosition({spot.x, broomParent->Position().y, spot.z});
    weedClicked();
    // Comes last, since it may destroy the weed whose position was needed above.
    weed.Pull();
}

} // namespace CodeBase::PlayerTask
