#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace CodeBase::Gameplay::UI {

/// Covers the screen for a while, for data that wants to hide a change.
class FadeScreen : public Engine::Component {
public:
    /// Fades in, holds and fades out, all within `duration`.
    Engine::Task<> Show(float duration);

private:
    void Describe(Engine::Fields& fields) override;
    Engine::Task<> Fade(float from, float to, float seconds);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

} // namespace CodeBase::Gameplay::UI
