/*
 * Declares the entry point that takes over once the container of a gameplay scene is built. It
 * receives single services for the start and the exit of the scene, and three lists: one to load,
 * one to construct and one to tick. A service can be in several of them. Start sees to the first
 * two lists and Tick to the third, with _isPaused as the switch that holds the ticks back.
 */
#pragma once

#include "CodeBase/ResourceManagement/Loading/ILoadUnit.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "CodeBase/Utility/Interfaces/IManagedUpdate.h"
#include "Engine/Injection/Container.h"

namespace CodeBase::ADS {
// Forward declarations are enough here and below, because the class holds nothing but references
// to these types. The .cpp includes the full ones.
class AdController;
}

namespace CodeBase::Configs {
class ISceneConfigs;
}

namespace CodeBase::Endings {
class ISceneEndingHandler;
}

namespace CodeBase::Hud {
class HudProxy;
}

namespace CodeBase::Input {
class ICursorProvider;
}

namespace CodeBase::Inventory {
class IInventoryObjectFactory;
}

namespace CodeBase::Player {
class IPlayerHandler;
}

namespace CodeBase::ResourceManagement {
class ILoadingService;
}

namespace CodeBase::SceneManagement {
class ISceneLoadService;
}

namespace CodeBase::Gameplay {

namespace SceneData {
class SceneDirector;
}

/// Starts a gameplay scene, ticks its services, and leaves it when the HUD asks.
class GameplayFlow : public Engine::Owner, public Engine::IEntryPoint {
public:
    GameplayFlow(ResourceManagement::ILoadingService& loadingService, Configs::ISceneConfigs& sceneConfigs,
                 SceneManagement::ISceneLoadService& sceneLoadService,
                 Inventory::IInventoryObjectFactory& inventoryObjectFactory, Input::ICursorProvider& cursorProvider,
                 Player::IPlayerHandler& playerHandler, const Engine::RefList<ResourceManagement::ILoadUnit>& loadUnits,
                 SceneData::SceneDirector& sceneDirector, Hud::HudProxy& hudProxy,
                 Endings::ISceneEndingHandler& endingHandler, ADS::AdController& adController,
                 const Engine::RefList<Utility::IConstructed>& constructed,
                 const Engine::RefList<Utility::IManagedUpdate>& managedUpdates);

    // Returns without waiting for the start to finish; IsPaused stays true until it has, unless
    // Unpause is called from outside.
    void Start() override;
    void Tick() override;

    void Restart();
    void LoadMainMenu();
    /// Stops the managed ticks only: components and game time go on.
    void Pause() { _isPaused = true; }
    // Called at the end of StartUp and again when the scene director reports an additional life.
    void Unpause() { _isPaused = false; }
    bool IsPaused() const { return _isPaused; }

private:
    // Uses the members after its first wait, so the flow has to stay alive until the task is done.
    Engine::Task<> StartUp();

    ResourceManagement::ILoadingService& _loadingService;
    Configs::ISceneConfigs& _sceneConfigs;
    SceneManagement::ISceneLoadService& _sceneLoadService;
    Inventory::IInventoryObjectFactory& _inventoryObjectFactory;
    Input::ICursorProvider& _cursorProvider;
    Player::IPlayerHandler& _playerHandler;
    // The lists are references too, so they have to live as long as the flow that walks them each
    // frame.
    const Engine::RefList<ResourceManagement::ILoadUnit>& _loadUnits;
    SceneData::SceneDirector& _sceneDirector;
    Hud::HudProxy& _hudProxy;
    Endings::ISceneEndingHandler& _endingHandler;
    ADS::AdController& _adController;
    const Engine::RefList<Utility::IConstructed>& _constructed;
    const Engine::RefList<Utility::IManagedUpdate>& _managedUpdates;
    // True from the start, which keeps Tick idle while services are still being loaded.
    bool _isPaused = true;
};

} // namespace CodeBase::Gameplay
