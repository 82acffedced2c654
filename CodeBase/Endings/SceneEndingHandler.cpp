/*
 * Runs the end of a scene from the first sign of an ending to the winner view. Load fetches the
 * saved unlock data and Construct subscribes to each ending. After that an ending may hide the HUD
 * first and end later, or end straight away. Both paths go through StartEnding, which acts on its
 * first call only, and EndScene then shows the card with the time that the ticks have added up.
 */
#include "CodeBase/Endings/SceneEndingHandler.h"

#include "CodeBase/Hud/WinnerView.h"

namespace CodeBase::Endings {
namespace {

constexpr int EasiestActThatUnlocksNight = 1;

} // namespace

using SaveLoad::AdditionalScenesData;

SceneEndingHandler::SceneEndingHandler(Hud::HudProxy& hudProxy, Player::IPlayerStateHandler& playerStateHandler,
                                       const SceneEndingData& sceneEndingData,
                                       SaveLoad::ISaveLoadService& saveLoadService,
                                       Inventory::IInventoryViewProxy& inventoryViewProxy,
                                       Configs::ISettingsProvider& settingsProvider,
                                       const Engine::RefList<Ending>& endings)
    : _hudProxy(hudProxy),
      _playerStateHandler(playerStateHandler),
      _sceneEndingData(sceneEndingData),
      _inventoryViewProxy(inventoryViewProxy),
      _settingsProvider(settingsProvider),
      _endings(endings),
      _saveLoadService(saveLoadService)
{
}

Engine::Task<> SceneEndingHandler::Load()
{
    _additionalScenesData = co_await _saveLoadService.LoadData<AdditionalScenesData>(AdditionalScenesData::InternalKey);
    // If nothing was loaded, a default object takes its place, so that SaveAdditionalData has
    // something to write its flag into.
    if (!_additionalScenesData)
        _additionalScenesData = std::make_shared<AdditionalScenesData>();
}

void SceneEndingHandler::Construct()
{
    for (const auto& ending : _endings) {
        ending->OnEnd.Subscribe(this, &SceneEndingHandler::EndRequest);
        ending->OnHideHud.Subscribe(this, &SceneEndingHandler::HideHud);
    }
}

void SceneEndingHandler::EndScene(const Engine::LocalizedString& key, int endingNumber,
                                  Engine::AssetPtr<Engine::Texture> sprite)
{
    // Changes nothing if HideHud has already started the ending. Without a cutscene it raises
    // OnEndingStarted here, ahead of OnEndingReceived.
    StartEnding();
    _playerStateHandler.SetUiState(true);
    // GameplayFlow pauses on this event, so the managed ticks stop and _totalTime no longer grows
    // behind the card.
    OnEndingReceived();
    _hudProxy.WinnerView().Construct(key, _totalTime, _sceneEndingData.endingsCount, endingNumber, std::move(sprite));
    _hudProxy.WinnerView().Show();
}

void SceneEndingHandler::StartEnding()
{
    // The flag is set before the event is raised, so a listener that asks HasEndingStarted already
    // gets true.
    if (std::exchange(_hasEndingStarted, true))
        return;
    // Otherwise the player would walk on unseen during the cutscene, perhaps into another ending, and an activity that
    // is still closing would lock the pointer under the winner view.
    _playerStateHandler.HoldUiState(*this);
    OnEndingStarted();
}

void SceneEndingHandler::HideHud()
{
    StartEnding();
    _inventoryViewProxy.HideForGood();
    _hudProxy.Hide();
}

void SceneEndingHandler::EndRequest(Ending& ending)
{
    // With the threshold at 1, difficulty 0 saves nothing, while 1 or 2 does if the ending has its
    // flag set.
    if (ending.UnlockNight() && _settingsProvider.DifficultySettings().difficultyID >= EasiestActThatUnlocksNight)
        SaveAdditionalData();
    EndScene(ending.EndingKey(), ending.EndingNumber(), ending.EndingSprite());
}

Engine::Task<> SceneEndingHandler::SaveAdditionalData()
{
    _additionalScenesData->isNightUnlocked = true;
    // Awaited one after the other, so SaveCashedData begins only when SaveData has finished.
    co_await _saveLoadService.SaveData(*_additionalScenesData);
    co_await _saveLoadService.SaveCashedData();
}

} // namespace CodeBase::Endings
