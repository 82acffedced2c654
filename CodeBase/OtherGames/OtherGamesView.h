#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Template;
} // namespace Engine

namespace CodeBase::OtherGames {

class OtherGamesDatabase;

/// Makes a link button for each of the other games.
class OtherGamesView : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;

    Engine::AssetPtr<OtherGamesDatabase> _gameDatabase;
    Engine::Ref<Engine::SceneObject> _otherGamesParent;
    Engine::AssetPtr<Engine::Template> _buttonTemplate;
};

} // namespace CodeBase::OtherGames
