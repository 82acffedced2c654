#pragma once

#include "Engine/Scene/Component.h"

/// The screen between the welcome and the board.
class MainMenu : public Engine::Component {
public:
    void PlayGame();
    void QuitGame();

private:
    void Describe(Engine::Fields& fields) override;
};
