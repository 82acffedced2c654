#pragma once

#include "Engine/Core/Cancellation.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class PostVolume;
}

namespace CodeBase::ObjectInspection {

/// Fades the world behind an inspected object.
class FadePostprocessingHandler : public Engine::Component {
public:
    void Show();
    void Hide() { Fade(1, 0, false); }

private:
    void Describe(Engine::Fields& fields) override;
    /// Of two that overlap, the later one takes over.
    Engine::Task<> Fade(float start, float end, bool state);

    Engine::Ref<Engine::PostVolume> volume;
    float fadeTime = 0;
    Engine::CancellationSource _fade;
};

} // namespace CodeBase::ObjectInspection
