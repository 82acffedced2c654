#pragma once

#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::ADS {
class RewardedAdHandler;
}
namespace CodeBase::Hud {
class HudProxy;
}
namespace CodeBase::Inventory {
class IInventorySystem;
}

namespace CodeBase::QuestsFlow {

class SceneQuest;

/// Hands out the rewards of the scene's quests, passes completions on, and shows a hint for a rewarded ad.
class SceneQuestSystem : public Engine::Owner, public Utility::IConstructed {
public:
    SceneQuestSystem(Hud::HudProxy& hudProxy, Inventory::IInventorySystem& inventorySystem,
                     const Engine::RefList<SceneQuest>& sceneQuests, ADS::RewardedAdHandler& rewardedAdHandler);

    void Construct() override;

private:
    void HandleCompletedQuest(SceneQuest& quest);
    void ShowHint();
    bool NeedAd() const { return !_questWithHint; }

    Hud::HudProxy& _hudProxy;
    Inventory::IInventorySystem& _inventorySystem;
    const Engine::RefList<SceneQuest>& _sceneQuests;
    ADS::RewardedAdHandler& _rewardedAdHandler;
    Engine::Ref<SceneQuest> _questWithHint;
};

} // namespace CodeBase::QuestsFlow
