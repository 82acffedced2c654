#pragma once

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Ref.h"

#include <span>

namespace CodeBase::Cutscene {
class CutsceneStarter;
}

namespace CodeBase::NpcBehaviour::Components {
class BehaviourComponent;
}

namespace CodeBase::PlayerTask {
class TaskComponent;
}

namespace CodeBase::Gameplay::SceneData {

class SceneContainer;

/// The cutscene that ends the game when this NPC makes the last catch.
struct LoseEndingData {
    Engine::Ref<NpcBehaviour::Components::BehaviourComponent> npc;
    Engine::Ref<Cutscene::CutsceneStarter> cutsceneStarter;

    void Describe(Engine::Fields& fields);
};

/// The NPC who announces a chore.
struct TaskData {
    Engine::Ref<PlayerTask::TaskComponent> task;
    Engine::Ref<NpcBehaviour::Components::BehaviourComponent> npc;

    void Describe(Engine::Fields& fields);
};

// The first entry that fits, or null.
Cutscene::CutsceneStarter* LoseEndingOf(std::span<const LoseEndingData> entries,
                                        const NpcBehaviour::Components::BehaviourComponent& npc);
NpcBehaviour::Components::BehaviourComponent* AnnouncerOf(std::span<const TaskData> entries,
                                                          const PlayerTask::TaskComponent& task);

/// Every NPC of the scene needs an ending.
void CheckLoseData(std::span<const LoseEndingData> entries, const SceneContainer& scene,
                   const Engine::Fields::Complain& complain);
/// Every chore of the scene needs an announcer, with a line to say.
void CheckTaskData(std::span<const TaskData> entries, const SceneContainer& scene,
                   const Engine::Fields::Complain& complain);

} // namespace CodeBase::Gameplay::SceneData
