#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
} // namespace Engine

namespace CodeBase::MainMenu::UI {

/// Opens a web page when its button is clicked.
class LinkButton : public Engine::Component {
public:
    void OpenUrl();

private:
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;

    Engine::Ref<Engine::Button> button;
    std::string url;
};

} // namespace CodeBase::MainMenu::UI
