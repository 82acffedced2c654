/*
 * Leads the player through one hiding place at a time. Hide switches off interaction and the
 * character controller, awaits the way in and marks the player as inside. ComeOut awaits the way
 * out and ends in Leave, which brings back the HUD and resets the state. Being caught runs Clear,
 * which abandons the place at any stage and ends in Leave too.
 */
#include "CodeBase/HideAndSeek/HideAndSeekSystem.h"

#include "CodeBase/Hud/HintView.h"
#include "CodeBase/Hud/HudProxy.h"
#include "CodeBase/Input/IInputSystem.h"
#include "CodeBase/Interactive/IInteractiveSystem.h"
#include "CodeBase/Inventory/IInventoryViewProxy.h"
#include "CodeBase/Player/Components/PlayerCharacter.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "Engine/Core/Clock.h"
#include "Engine/Physics/CharacterController.h"

#include <algorithm>

namespace CodeBase::HideAndSeek {

HideAndSeekSystem::HideAndSeekSystem(const Engine::RefList<HideAndSeekComponent>& components,
                                     Input::IInputSystem& inputSystem, Player::IPlayerHandler& playerHandler,
                                     Player::IPlayerStateHandler& playerStateHandler, Hud::HudProxy& hudProxy,
                                     Interactive::IInteractiveSystem& interactiveSystem,
                                     Inventory::IInventoryViewProxy& inventoryViewProxy)
    : _components(components),
      _inputSystem(inputSystem),
      _playerHandler(playerHandler),
      _playerStateHandler(playerStateHandler),
      _hudProxy(hudProxy),
      _interactiveSystem(interactiveSystem),
      _inventoryViewProxy(inventoryViewProxy)
{
}

void HideAndSeekSystem::Construct()
{
    for (const auto& component : _components) {
        component->Construct(_playerStateHandler, _hudProxy, _inventoryViewProxy);
        component->OnHide.Subscribe(this, &HideAndSeekSystem::Hide);
    }
    _inputSystem.OnInteractPerformed.Subscribe(this, &HideAndSeekSystem::ComeOut);
    _playerHandler.OnPlayerCaught.Subscribe(this, &HideAndSeekSystem::Clear);
}

bool HideAndSeekSystem::IsPlayerHidden() const
{
    // Asks every place, not just the current one, because a ManualHideComponent hides the player
    // without being entered through Hide.
    return std::ranges::any_of(_components, [](const auto& component) { return component->IsPlayerHidden(); });
}

Engine::Task<> HideAndSeekSystem::Hide(HideAndSeekComponent& component)
{
    if (_isInteracted)
        co_return;
    _interactiveSystem.SetActive(false);
    _currentComponent = component;
    _isInteracted = true;
    _playerStateHandler.SetUiState(true);
    _playerStateHandler.SetCameraBlending(0.0f);
    _hudProxy.HintView().Hide();
    _inventoryViewProxy.Hide();
    // Switched off before OnProcessHiding, which may move the player.
    _playerHandler.PlayerCharacter().Controller().SetEnabled(false);

    co_await _currentComponent->OnProcessHiding();
    // Set only after the way in has ended, so ComeOut ignores clicks made until then.
    _isHided = true;
    _isInteracted = false;
}

Engine::Task<> HideAndSeekSystem::ComeOut()
{
    // While game time stands, the click is meant for the settings screen.
    if (!_currentComponent || !_isHided || _isInteracted || Engine::Time::Scale() == 0)
        co_return;
    _isInteracted = true;
    co_await _currentComponent->OnComeOut();
    Leave();
    _playerStateHandler.DeactivateUiStateWhenBlended(_cts.Restart());
}

void HideAndSeekSystem::Clear()
{
    // A player caught in the open has no place to abandon, and the HUD was never hidden here.
    if (!_currentComponent)
        return;
    // Has to come before Leave, which empties _currentComponent.
    _currentComponent->Abandon();
    _playerHandler.PlayerCharacter().Controller().SetEnabled(true);
    Leave();
}

void HideAndSeekSystem::Leave()
{
    _isHided = false;
    _isInteracted = false;
    _hudProxy.HintView().Show();
    _inventoryViewProxy.Show();
    _interactiveSystem.SetActive(true);
    // From here on ComeOut and Clear return at once, until Hide sets a place again.
    _currentComponent = nullptr;
}

} // namespace CodeBase::HideAndSeek
