#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class AudioSource;
class ParticleEmitter;
} // namespace Engine

/// Now and then lets crows take off from one of their perches.
class CrowsEffect : public Engine::Component {
public:
    void PlayFx();

private:
    void Describe(Engine::Fields& fields) override;
    void OnStart() override { DrawPause(); }
    void OnUpdate() override;
    void DrawPause();

    /// The shortest and the longest pause, in seconds.
    Engine::Vec2 _playInterval{};
    Engine::Ref<Engine::AudioSource> _fxSource;
    Engine::Ref<Engine::ParticleEmitter> _fxSystem;
    std::vector<Engine::Ref<Engine::SceneObject>> _fxPlayPoints;
    float _remainingTime = 0;
};
