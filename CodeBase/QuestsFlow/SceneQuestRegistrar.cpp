/*
 * Puts the quests and hints collected from the scene into the container, together with the service
 * that runs on them; registered as `IConstructed`, it joins the scope's `Construct` calls.
 */
#include "CodeBase/QuestsFlow/SceneQuestRegistrar.h"

#include "CodeBase/QuestsFlow/SceneQuest.h"
#include "CodeBase/QuestsFlow/SceneQuestSystem.h"

namespace CodeBase::QuestsFlow {

void SceneQuestRegistrar::Register(Engine::ContainerBuilder& builder)
{
    builder.RegisterList(sceneQuests);
    builder.RegisterInstance(questHints);
    builder.Register<SceneQuestSystem>().As<Utility::IConstructed>();
}

void SceneQuestRegistrar::Describe(Engine::Fields& fields)
{
    fields.Optional("sceneQuests", sceneQuests, Engine::AllInScene).Optional("questHints", questHints);
}

} // namespace CodeBase::QuestsFlow
