/*
 * Holds the scene's starter and HUD and registers them beside the intro's services.
 */
#pragma once

#include "CodeBase/Cutscene/CutsceneStarter.h"
#include "CodeBase/Cutscene/UI/CutsceneHud.h"
#include "Engine/Injection/Scope.h"

namespace CodeBase::Cutscene {

/// The services of the intro scene.
class CutsceneScope : public Engine::Scope {
private:
    void Describe(Engine::Fields& fields) override;
    void Configure(Engine::ContainerBuilder& builder) override;

    // Both are required fields, so Configure dereferences them without a check.
    Engine::Ref<CutsceneStarter> cutsceneStarter;
    Engine::Ref<UI::CutsceneHud> cutsceneHud;
};

} // namespace CodeBase::Cutscene
