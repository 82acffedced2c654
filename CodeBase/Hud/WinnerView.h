#pragma once

#include "CodeBase/SharedUI/UiPanel.h"

namespace Engine {
class Button;
class LocalizedString;
class LocalizedText;
class Text;
class Texture;
class UiImage;
} // namespace Engine

namespace CodeBase::Hud {

/// Shows the ending that was reached, and the ways on from it.
class WinnerView : public SharedUI::UiPanel {
public:
    Engine::Event<> OnLoadMainMenu;
    Engine::Event<> OnRestart;

    /// Fills the panel without showing it. `time` is in seconds.
    void Construct(const Engine::LocalizedString& title, float time, int endingCount, int endingNumber,
                   Engine::AssetPtr<Engine::Texture> sprite);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Engine::LocalizedText> description;
    Engine::Ref<Engine::Text> endingCountAndNumber;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::UiImage> endingImage;
    Engine::Ref<Engine::Button> mainMenu;
    Engine::Ref<Engine::Button> restart;
};

} // namespace CodeBase::Hud
