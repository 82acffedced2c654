#pragma once

#include "Engine/Audio/AudioSource.h"

namespace CodeBase::Configs {

/// The source that plays the sound effects of every scene.
class SfxAudioSource : public Engine::Component {
public:
    Engine::AudioSource& AudioSource() const { return *audioSource; }

private:
    void Describe(Engine::Fields& fields) override { fields.Required("audioSource", audioSource, Engine::Sibling); }
    void OnCreate() override { Object().KeepAcrossScenes(); }

    Engine::Ref<Engine::AudioSource> audioSource;
};

} // namespace CodeBase::Configs
