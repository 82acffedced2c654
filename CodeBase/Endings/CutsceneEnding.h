#pragma once

#include "CodeBase/Cutscene/CutsceneStarter.h"
#include "CodeBase/Endings/Ending.h"

namespace CodeBase::Endings {

/// An ending that is reached when its cutscene stops.
class CutsceneEnding : public Ending {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void CutsceneStarted();
    void CutsceneEnd() { End(); }

    Engine::Ref<Cutscene::CutsceneStarter> cutsceneStarter;
    Engine::Ref<Engine::SceneObject> cutseneHud;
};

} // namespace CodeBase::Endings
