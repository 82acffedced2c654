#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace CodeBase::SceneManagement {

/// The overlay that hides changes of scene. It fades in real time; a new fade takes over from a running one.
class LoadingScreen : public Engine::Component {
public:
    Engine::Task<> Show();
    void ShowAtOnce();
    Engine::Task<> Hide();
    float Duration() const { return duration; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    /// False if another fade has taken over.
    Engine::Task<bool> Fade(float start, float end);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float duration = 0.5f;
    int _latestFade = 0;
    bool _isFading = false;
};

} // namespace CodeBase::SceneManagement
