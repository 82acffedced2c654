#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace CodeBase::SceneManagement {

class SceneFailureView;

/// The overlay that hides changes of scene. It fades in real time; a new fade takes over from a running one.
class LoadingScreen : public Engine::Component {
public:
    Engine::Task<> Show();
    void ShowAtOnce();
    Engine::Task<> Hide();
    float Duration() const { return duration; }
    /// Shows the overlay at once, with the fault in place of the waiting. The next `Show` takes it away.
    void ShowFailure(std::string_view fault, bool canGoBack);
    /// Null if this overlay has no room to tell of a failure.
    SceneFailureView* FailureView() const { return failureView.Get(); }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    /// False if another fade has taken over.
    Engine::Task<bool> Fade(float start, float end);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<SceneFailureView> failureView;
    float duration = 0.5f;
    int _latestFade = 0;
    bool _isFading = false;
};

} // namespace CodeBase::SceneManagement
