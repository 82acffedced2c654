#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerListeners.h"

namespace Engine {
class UiImage;
}

namespace CodeBase::PlayerTask {

/// The log on the block, with the bar that counts its clicks.
class TreeLog : public Engine::Component, public Engine::IClickListener {
public:
    /// A click on it while it is on the block, with where it was.
    Engine::Event<TreeLog&, Engine::Vec2> OnClicked;

    void Activate();
    void Deactivate();
    void SetProgress(float share);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override { Deactivate(); }
    void OnPointerClick(const Engine::PointerEvent& event) override;

    Engine::Ref<Engine::SceneObject> progressCanvas;
    Engine::Ref<Engine::UiImage> bar;
    bool _isActive = false;
};

} // namespace CodeBase::PlayerTask
