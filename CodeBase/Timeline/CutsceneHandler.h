#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Director;
}

namespace CodeBase::Timeline {

/// Plays a director's own timeline and reports its start and end.
class CutsceneHandler : public Engine::Component {
public:
    Engine::Event<CutsceneHandler&> OnCutsceneStarted;
    Engine::Event<CutsceneHandler&> OnCutsceneEnded;

    void StartCutscene();

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void End();

    Engine::Ref<Engine::Director> playableDirector;
};

} // namespace CodeBase::Timeline
