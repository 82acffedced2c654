#pragma once

#include "Engine/Scene/Component.h"

namespace CodeBase::Gameplay::SceneData {

/// Runs the story of a gameplay scene once everything in it is ready.
class SceneDirector : public Engine::Component {
public:
    Engine::Event<> OnAdditionalLifeReceived;

    virtual void StartScene() = 0;
};

} // namespace CodeBase::Gameplay::SceneData
