/*
 * Registers the intro's two scene objects as instances, and its input, camera and flow as types to
 * be built.
 */
#include "CodeBase/Cutscene/CutsceneScope.h"

#include "CodeBase/Cutscene/CutsceneFlow.h"
#include "CodeBase/Input/InputSystem.h"

namespace CodeBase::Cutscene {

void CutsceneScope::Describe(Engine::Fields& fields)
{
    Scope::Describe(fields);
    fields.Required("cutsceneStarter", cutsceneStarter).Required("cutsceneHud", cutsceneHud);
}

void CutsceneScope::Configure(Engine::ContainerBuilder& builder)
{
    builder.RegisterInstance(*cutsceneStarter);
    builder.RegisterInstance(*cutsceneHud);
    builder.Register<Input::InputSystem>().As<Input::IInputSystem>();
    // As itself it meets the flow's constructor; under the interfaces it joins the lists that the
    // flow constructs and ticks.
    builder.Register<CutsceneCamera>().AsSelf().As<Utility::IConstructed, Utility::IManagedUpdate>();
    builder.RegisterEntryPoint<CutsceneFlow>();
}

} // namespace CodeBase::Cutscene
