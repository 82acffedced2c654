/*
 * Declares the welcome screen and its single action, `StartGame`.
 */
#pragma once

#include "Engine/Scene/Component.h"

/// The first screen.
class Welcome : public Engine::Component {
public:
    void StartGame();

private:
    void Describe(Engine::Fields& fields) override;
};
