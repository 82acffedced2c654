#pragma once

#include "CodeBase/SharedUI/UiPanel.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace CodeBase::SceneManagement {

/// Says on the loading screen that a scene could not be loaded or started, in the loader's own words, and offers the
/// way on: back to the main menu, or out of the game when there is no menu to go back to.
class SceneFailureView : public SharedUi::UiPanel {
public:
    Engine::Event<> OnBack;
    Engine::Event<> OnQuit;

    void ShowFault(std::string_view fault, bool canGoBack);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Cancel();

    /// The titles and notes of the two cases; the one that does not apply is hidden.
    Engine::Ref<Engine::SceneObject> levelFailed;
    Engine::Ref<Engine::SceneObject> gameFailed;
    Engine::Ref<Engine::Text> fault;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Button> quitButton;
};

} // namespace CodeBase::SceneManagement
