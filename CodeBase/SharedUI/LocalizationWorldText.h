#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
} // namespace Engine

namespace CodeBase::SharedUI {

/// Keeps a text, such as that of a sign, in the current language.
class LocalizationWorldText : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void ChangeString(const std::string& value);

    Engine::Ref<Engine::Text> text;
    Engine::LocalizedString localizedString;
};

} // namespace CodeBase::SharedUI
