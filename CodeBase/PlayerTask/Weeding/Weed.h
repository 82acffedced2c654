#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerListeners.h"

namespace Engine {
class Collider;
class UiImage;
} // namespace Engine

namespace CodeBase::PlayerTask {

/// Comes out after a number of clicks, which a bar above it counts.
class Weed : public Engine::Component, public Engine::IClickListener {
public:
    Engine::Event<Weed&> OnDone;
    /// A click on it while the chore is under way, with where it was; `Pull` counts it.
    Engine::Event<Weed&, Engine::Vec2> OnClicked;

    /// The bar turns to face `lookPos`.
    void Construct(const Engine::SceneObject& lookPos, int clickCount);
    void OnTaskStart() { _isTaskStarted = true; }
    void DisableCanvas();
    void AddProgress(float amount);
    /// One click's worth of pulling.
    void Pull();
    Engine::Collider& Col() const { return *col; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void ShowProgress(float share);

    Engine::Ref<Engine::SceneObject> progressCanvas;
    Engine::Ref<Engine::UiImage> bar;
    Engine::Ref<Engine::Collider> col;

    float _progress = 0;
    int _clickCount = 0;
    int _totalClicks = 0;
    bool _isTaskStarted = false;
};

} // namespace CodeBase::PlayerTask
