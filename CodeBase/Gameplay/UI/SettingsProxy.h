/*
 * Declares the object that holds everything the settings screen needs during play: configuration,
 * input, audio, graphics, language, saving, scene loading and ads. The constructor takes these
 * services, while Load and Construct are separate steps behind their own interfaces, and Load can
 * be awaited. The view is not among the constructor's arguments, so the object exists before it
 * has a screen to show.
 */
#pragma once

#include "CodeBase/ResourceManagement/Loading/ILoadUnit.h"
#include "CodeBase/SharedUI/SettingsView.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"

namespace CodeBase::ADS {
class AdController;
}

namespace CodeBase::Configs {
class ISceneConfigs;
}

namespace CodeBase::Input {
class IInputSystem;
}

namespace CodeBase::Interactive {
class IInteractiveSystem;
}

namespace CodeBase::Player {
class IPlayerStateHandler;
}

namespace CodeBase::SceneManagement {
class ISceneLoadService;
}

namespace CodeBase::Gameplay::UI {

// Offers no operations. Code that holds this type can only keep or destroy the object, and the
// virtual destructor makes sure that deleting it through this type also destroys the derived part.
class ISettingsProxy {
public:
    virtual ~ISettingsProxy() = default;
};

/// Opens the settings screen over the game on Escape. It stops time and holds the player's controls, and leaves
/// whatever activity lies underneath alone.
class SettingsProxy : public Engine::Owner,
                      public ResourceManagement::ILoadUnit,
                      public Utility::IConstructed,
                      public ISettingsProxy {
public:
    SettingsProxy(Configs::ISettingsProvider& settingsProvider, Input::IInputSystem& inputSystem,
                  Player::IPlayerStateHandler& playerStateHandler, Configs::IAudioService& audioService,
                  SaveLoad::ISaveLoadService& saveLoadService, Configs::IGraphicsService& graphicsService,
                  Configs::ILanguageService& languageService, Interactive::IInteractiveSystem& interactiveSystem,
                  SceneManagement::ISceneLoadService& sceneLoadService, Configs::ISceneConfigs& sceneConfigs,
                  ADS::AdController& adController);

    Engine::Task<> Load() override;
    void Construct() override;

private:
    void ChangePlayerInput();
    void ShowSettings();
    void SettingsClosed();
    void LoadMainMenu();

    // This and the references below cannot be reseated, and they own nothing, so each service has
    // to outlive this object.
    Configs::ISettingsProvider& _settingsProvider;
    Input::IInputSystem& _inputSystem;
    Player::IPlayerStateHandler& _playerStateHandler;
    Configs::IAudioService& _audioService;
    SaveLoad::ISaveLoadService& _saveLoadService;
    Configs::IGraphicsService& _graphicsService;
    Configs::ILanguageService& _languageService;
    Interactive::IInteractiveSystem& _interactiveSystem;
    SceneManagement::ISceneLoadService& _sceneLoadService;
    Configs::ISceneConfigs& _sceneConfigs;
    ADS::AdController& _adController;
    Engine::Ref<SharedUI::SettingsView> _settingsView;
    // Starts out false, so the screen counts as closed on a new object.
    bool _settingsOpened = false;
};

} // namespace CodeBase::Gameplay::UI
