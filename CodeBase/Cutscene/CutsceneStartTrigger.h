#pragma once

#include "CodeBase/Cutscene/CutsceneStarter.h"
#include "Engine/Physics/ITriggerListener.h"

namespace CodeBase::Cutscene {

/// Starts a cutscene, once, when the player has stood in its volume for a while.
class CutsceneStartTrigger : public Engine::Component, public Engine::ITriggerListener {
private:
    void Describe(Engine::Fields& fields) override;
    void OnOverlapEachStep(Engine::Collider& other) override;
    void OnOverlapEnd(Engine::Collider& other) override;

    Engine::Ref<CutsceneStarter> cutsceneStarter;
    float timeToStart = 5;
    float _currentTime = 0;
    bool _isTriggered = false;
};

} // namespace CodeBase::Cutscene
