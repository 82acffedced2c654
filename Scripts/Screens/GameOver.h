#pragma once

#include "Engine/Scene/Component.h"

/// The panel that ends a game.
class GameOver : public Engine::Component {
public:
    static inline Engine::Ref<GameOver> Instance;

    void GameOverMenu();
    /// Goes back to the first screen.
    void MainMenu();
    void Quit();

private:
    void Describe(Engine::Fields& fields) override;
    void OnStart() override { Instance = this; }

    Engine::Ref<Engine::SceneObject> gameOverUI;
};
