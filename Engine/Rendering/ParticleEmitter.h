#pragma once

#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Visual.h"

namespace Engine {

/// Sends out small models that fly for a while: birds, smoke, wood chips. They stay in the world when it moves.
class ParticleEmitter : public Visual {
public:
    void Play();
    /// Those in the air fly on.
    void Stop() { _isEmitting = false; }
    std::size_t ParticleCount() const { return _particles.size(); }

    std::span<const PlacedModel> Models() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float lifetime;
        float wingPhase;
        float age = 0;
    };

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnSwitchedOff() override;
    void Emit();
    Mat4 PoseOf(const Particle& particle) const;

    std::vector<ModelPart> parts;
    int burst = 0;
    float rate = 0;
    bool playOnStart = false;
    Vec2 lifetime{1};
    Vec2 speed{1};
    Vec2 size{1};
    Vec3 direction = Axis::Up;
    float spread = 20;
    Vec3 area{0};
    float gravity = 0;
    float growth = 1;
    float flap = 0;

    bool _isEmitting = false;
    float _owed = 0;
    std::vector<Particle> _particles;
    std::shared_ptr<const Model> _model;
    std::vector<PlacedModel> _placed;
};

} // namespace Engine
