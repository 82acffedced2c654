/*
 * Looks up a scene's pairings and reports the gaps in them. The two lookups compare addresses and
 * take the first match, so a later entry for the same object has no effect. The two checks walk
 * the scene's objects rather than the entries, and call complain for each problem without stopping
 * themselves, so one pass can list them all.
 */
#include "CodeBase/Gameplay/SceneData/DirectorData.h"

#include "CodeBase/Cutscene/CutsceneStarter.h"
#include "CodeBase/Gameplay/SceneData/SceneContainer.h"
#include "CodeBase/NpcBehaviour/Components/BehaviourComponent.h"
#include "CodeBase/PlayerTask/TaskComponent.h"

#include <fmt/core.h>

#include <algorithm>

namespace CodeBase::Gameplay::SceneData {

using NpcBehaviour::Components::BehaviourComponent;

void LoseEndingData::Describe(Engine::Fields& fields)
{
    fields.Required("npc", npc).Required("cutsceneStarter", cutsceneStarter);
}

void TaskData::Describe(Engine::Fields& fields)
{
    fields.Required("task", task).Required("npc", npc);
}

Cutscene::CutsceneStarter* LoseEndingOf(std::span<const LoseEndingData> entries, const BehaviourComponent& npc)
{
    const auto entry = std::ranges::find_if(entries, [&](const LoseEndingData& data) { return data.npc == &npc; });
    // Null covers both a missing entry and an entry whose starter is empty, so CheckLoseData
    // reports either.
    return entry == entries.end() ? nullptr : entry->cutsceneStarter.Get();
}

BehaviourComponent* AnnouncerOf(std::span<const TaskData> entries, const PlayerTask::TaskComponent& task)
{
    const auto entry = std::ranges::find_if(entries, [&](const TaskData& data) { return data.task == &task; });
    return entry == entries.end() ? nullptr : entry->npc.Get();
}

void CheckLoseData(std::span<const LoseEndingData> entries, const SceneContainer& scene,
                   const Engine::Fields::Complain& complain)
{
    for (const auto& npc : scene.BehaviourComponents()) {
        if (!LoseEndingOf(entries, *npc))
            complain(fmt::format("{} has no lose ending", npc->Object().Path()));
    }
}

void CheckTaskData(std::span<const TaskData> entries, const SceneContainer& scene,
                   const Engine::Fields::Complain& complain)
{
    for (const auto& task : scene.PlayerTaskComponents()) {
        // The line is looked up through the announcer's proxy, so that test can only follow a
        // found announcer; each chore gets at most one complaint.
        const BehaviourComponent* announcer = AnnouncerOf(entries, *task);
        if (!announcer)
            complain(fmt::format("nobody announces {}", task->Object().Path()));
        else if (!task->GetMessage(announcer->Proxy()))
            complain(fmt::format("{} has no line for {}", task->Object().Path(), announcer->Object().Path()));
    }
}

} // namespace CodeBase::Gameplay::SceneData
