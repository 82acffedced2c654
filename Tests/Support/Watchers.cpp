/*
 * Looks into the mind of an NPC through its debug component, and supplies a gameplay scene with a
 * director that does no more at the start than switch the UI state off. The scene text and the
 * setup work as a pair: the text names a component that exists only once the setup's hook has
 * registered it.
 */
#include "Tests/Support/Watchers.h"

#include "CodeBase/Gameplay/SceneData/SceneDirector.h"
#include "CodeBase/NpcBehaviour/DebugComponent.h"
#include "CodeBase/NpcBehaviour/States/State.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "Engine/Assets/TypeCatalog.h"

namespace Tests {
namespace {

class IdleDirector : public CodeBase::Gameplay::SceneData::SceneDirector {
    void StartScene() override
    {
        Object().Get<Engine::Scope>()->Services().Resolve<CodeBase::Player::IPlayerStateHandler>().SetUiState(false);
    }
};

} // namespace

CodeBase::NpcBehaviour::PushDownAutomata& MindOf(const Engine::SceneObject& npc)
{
    return *Engine::Ref<CodeBase::NpcBehaviour::DebugComponent>(npc.Get<CodeBase::NpcBehaviour::DebugComponent>())
                ->PushDownAutomata;
}

std::string StateOf(const Engine::SceneObject& npc)
{
    const auto& state = *MindOf(npc).CurrentState();
    // typeid on a reference yields the type of the actual state, not the base class.
    // "PursuitState" is then cut to "Pursuit"; a name without "State" stays whole.
    const std::string name = Engine::TypeName(typeid(state));
    return name.substr(0, name.rfind("State"));
}

const char IdleGameplay[] = R"({"name": "Gameplay", "template": "Level/Gameplay",
    "components": {"TestSceneDirector": null, "IdleDirector": {}}},)";

Setup WithIdleDirector(Setup setup)
{
    // The name must be the one used in IdleGameplay. The hook takes the place of one that the
    // setup already had.
    setup.extraTypes = [](Engine::TypeCatalog& catalog) { catalog.AddAs<IdleDirector>("IdleDirector"); };
    return setup;
}

} // namespace Tests
