/*
 * Declares the pause panel, whose state changes go through `SetPaused`.
 */
#pragma once

#include "Engine/Scene/Component.h"

/// The panel that Escape opens and closes.
class PauseMenu : public Engine::Component {
public:
    // One flag for the whole program, so it can be read without a `PauseMenu` at hand.
    static inline bool GameIsPaused = false;

    void Resume() { SetPaused(false); }
    void LoadOptions();
    void Quit();

private:
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    void Pause() { SetPaused(true); }
    void SetPaused(bool paused);

    Engine::Ref<Engine::SceneObject> pauseMenuUI;
};
