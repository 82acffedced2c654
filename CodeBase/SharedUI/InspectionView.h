#pragma once

#include "CodeBase/SharedUI/UiPanel.h"

namespace Engine {
class Button;
} // namespace Engine

namespace CodeBase::SharedUI {

/// The close button of inspection and of look-at points, over the inspection camera's picture if that is wanted.
class InspectionView : public UiPanel {
public:
    Engine::Event<> OnClose;

    void ShowRawImage(bool shown) { rawImage->SetActive(shown); }
    void Close() { OnClose(); }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Engine::SceneObject> rawImage;
    Engine::Ref<Engine::Button> closeBtn;
};

} // namespace CodeBase::SharedUI
