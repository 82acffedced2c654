#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
} // namespace Engine

namespace CodeBase::SharedUI {

/// Shows one phrase of a list, drawn when it starts.
class RandomLocalizationText : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;
    void ShowPhrase();

    Engine::Ref<Engine::Text> phraseText;
    std::vector<Engine::LocalizedString> phrases;
    Engine::LocalizedString _phrase;
};

} // namespace CodeBase::SharedUI
