#pragma once

#include "CodeBase/QuestsFlow/Data/QuestHints.h"
#include "CodeBase/Utility/Registration/Registrar.h"

namespace CodeBase::QuestsFlow {

class SceneQuest;

/// Adds the scene's quests and their service. Install it after the messages, or an opening reward's line is lost.
class SceneQuestRegistrar : public Utility::Registrar {
public:
    void Register(Engine::ContainerBuilder& builder) override;

private:
    void Describe(Engine::Fields& fields) override;

    /// Their order breaks ties between hints, and is the order in which dependents are told.
    Engine::RefList<SceneQuest> sceneQuests;
    Data::QuestHints questHints;
};

} // namespace CodeBase::QuestsFlow
