/*
 * Registers what a scene needs for dialogues, each service under its own type and under an
 * interface, so that DialogueSystem can take the proxy itself while it is also known as an
 * ILoadUnit.
 */
#include "CodeBase/Dialogue/DialogueRegistrar.h"

#include "CodeBase/Dialogue/DialogueStarter.h"
#include "CodeBase/Dialogue/DialogueSystem.h"
#include "CodeBase/Dialogue/UI/DialogueViewProxy.h"

namespace CodeBase::Dialogue {

void DialogueRegistrar::Register(Engine::ContainerBuilder& builder)
{
    builder.RegisterList(dialogueStarters);
    builder.Register<DialogueSystem>().AsSelf().As<Utility::IConstructed>();
    builder.Register<UI::DialogueViewProxy>().AsSelf().As<ResourceManagement::ILoadUnit>();
}

void DialogueRegistrar::Describe(Engine::Fields& fields)
{
    fields.Optional("dialogueStarters", dialogueStarters, Engine::AllInScene);
}

} // namespace CodeBase::Dialogue
