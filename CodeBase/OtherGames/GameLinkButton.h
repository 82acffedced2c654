/*
 * Holds one link button together with the game it stands for. The parts come from data, while the
 * game arrives through Construct.
 */
#pragma once

#include "CodeBase/OtherGames/OtherGamesDatabase.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class LocalizedText;
class UiImage;
} // namespace Engine

namespace CodeBase::OtherGames {

/// Shows another game, and opens its page.
class GameLinkButton : public Engine::Component {
public:
    void Construct(const OtherGame& otherGame);
    void OpenUrl();
    void Translate(Engine::LocalizedString label);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::LocalizedText> _label;
    Engine::Ref<Engine::UiImage> _icon;
    Engine::Ref<Engine::Button> _button;
    // A copy, so the button does not depend on the entry it was made from.
    OtherGame _otherGame;
};

} // namespace CodeBase::OtherGames
