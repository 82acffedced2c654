#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Text.h"

/// Names the winner. It sits on the game-over panel, so it first runs when that is shown.
class UpdateWinner : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnUpdate() override;

    Engine::Ref<Engine::Text> winner;
    bool updated = false;
};
