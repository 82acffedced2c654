/*
 * Joins several roles in one object: it loads saved data, hooks up the endings, adds up time on
 * each managed tick, and lets other code end the scene or ask whether an ending has begun. Load
 * has to be done before an ending can save an unlock, because it sets the data that is changed
 * then. The services are held as references and have to outlive the handler.
 */
#pragma once

#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Endings/Ending.h"
#include "CodeBase/Endings/ISceneEndingHandler.h"
#include "CodeBase/Endings/SceneEndingData.h"
#include "CodeBase/Hud/HudProxy.h"
#include "CodeBase/Inventory/IInventoryViewProxy.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "CodeBase/SaveLoad/AdditionalScenesData.h"
#include "CodeBase/SaveLoad/ISaveLoadService.h"
#include "CodeBase/Utility/Interfaces/IManagedUpdate.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::Endings {

/// Counts the play time, and shows the ending that is reached.
class SceneEndingHandler : public Engine::Owner,
                           public Utility::IManagedUpdate,
                           public Utility::IConstructed,
                           public ISceneEndingHandler,
                           public ResourceManagement::ILoadUnit {
public:
    SceneEndingHandler(Hud::HudProxy& hudProxy, Player::IPlayerStateHandler& playerStateHandler,
                       const SceneEndingData& sceneEndingData, SaveLoad::ISaveLoadService& saveLoadService,
                       Inventory::IInventoryViewProxy& inventoryViewProxy, Configs::ISettingsProvider& settingsProvider,
                       const Engine::RefList<Ending>& endings);

    Engine::Task<> Load() override;
    void Construct() override;
    // Runs only while GameplayFlow isn't paused, so paused time is missing from the total on the
    // winner view.
    void Tick(float deltaTime) override { _totalTime += deltaTime; }

    void EndScene(const Engine::LocalizedString& key, int endingNumber,
                  Engine::AssetPtr<Engine::Texture> sprite) override;
    bool HasEndingStarted() const override { return _hasEndingStarted; }

private:
    // The shared first step of HideHud and EndScene, whichever comes first.
    void StartEnding();
    void HideHud();
    void EndRequest(Ending& ending);
    Engine::Task<> SaveAdditionalData();

    Hud::HudProxy& _hudProxy;
    Player::IPlayerStateHandler& _playerStateHandler;
    const SceneEndingData& _sceneEndingData;
    Inventory::IInventoryViewProxy& _inventoryViewProxy;
    Configs::ISettingsProvider& _settingsProvider;
    Engine::RefList<Ending> _endings;
    SaveLoad::ISaveLoadService& _saveLoadService;
    float _totalTime = 0;
    // Null until Load has filled it with saved or default data.
    std::shared_ptr<SaveLoad::AdditionalScenesData> _additionalScenesData;
    // Goes from false to true once and is never set back, so OnEndingStarted is raised at most
    // once per handler.
    bool _hasEndingStarted = false;
};

} // namespace CodeBase::Endings
