#pragma once

#include "CodeBase/Hud/IHud.h"
#include "CodeBase/ResourceManagement/Loading/ILoadUnit.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"

namespace CodeBase::Collectibles {
class ICollectibleSystem;
}

namespace CodeBase::Input {
class IInputSystem;
}

namespace CodeBase::Interactive {
class IInteractiveSystem;
}

namespace CodeBase::Player {
class IPlayerStateHandler;
class PlayerMovement;
} // namespace CodeBase::Player

namespace CodeBase::Hud {

class Hud;

/// Loads the HUD, wires it to the player and hands out its panels.
class HudProxy : public Engine::Owner, public IHud, public ResourceManagement::ILoadUnit, public Utility::IConstructed {
public:
    Engine::Event<> OnRestart;
    Engine::Event<> OnMainMenu;
    /// The player's answer to the offer of an extra life.
    Engine::Event<bool> OnAdditionalLife;

    HudProxy(Input::IInputSystem& inputSystem, Collectibles::ICollectibleSystem& collectibleSystem,
             Player::IPlayerStateHandler& playerStateHandler, Player::PlayerMovement& playerMovement,
             Interactive::IInteractiveSystem& interactiveSystem);

    Engine::Task<> Load() override;
    void Construct() override;

    class MobileInput& MobileInput() const override;
    class MessageView& DialogueMessageView() const override;
    class MessageView& MessageView() const;
    class HintView& HintView() const override;
    class WinnerView& WinnerView() const override;
    class AdditionalLifeView& AdditionalLifeView() const override;

    /// Clears the screen for an ending.
    void Hide();

private:
    void UiStateChanged(bool inUiState);
    /// Keeps the crosshair telling whether a click would use what it is on.
    void RefreshCrosshair();
    /// Where a tap fell on a phone that would have used something from nearer.
    void ShowOutOfReach(Engine::Vec2 tapPosition);

    Input::IInputSystem& _inputSystem;
    Collectibles::ICollectibleSystem& _collectibleSystem;
    Player::IPlayerStateHandler& _playerStateHandler;
    Player::PlayerMovement& _playerMovement;
    Interactive::IInteractiveSystem& _interactiveSystem;
    Engine::Ref<Hud> _hud;
};

} // namespace CodeBase::Hud
