#pragma once

#include "CodeBase/PlayerTask/TaskComponent.h"
#include "CodeBase/PlayerTask/Weeding/Weed.h"

namespace CodeBase::PlayerTask {

/// The player clicks every weed until it is gone.
class WeedingTaskComponent : public TaskComponent {
private:
    void Describe(Engine::Fields& fields) override;
    void OnConstruct() override;
    void OnTaskStart() override;
    void OnEnd() override;
    void OnRewarded() override { CompleteWith(_progress); }

    void WeedDone(Weed& weed);
    void WeedClicked(Weed& weed, Engine::Vec2 position);

    /// A weed that is done reads as empty, and stays counted.
    std::vector<Engine::Ref<Weed>> weeds;
    int clickCount = 1;
    Engine::Ref<Engine::SceneObject> tutorial;
    Engine::Ref<Engine::SceneObject> broomParent;
    Engine::DesignerEvent weedClicked;

    float _progress = 0;
    int _completedWeeds = 0;
};

} // namespace CodeBase::PlayerTask
