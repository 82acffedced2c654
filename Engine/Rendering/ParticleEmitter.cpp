/*
 * Simulates short-lived particles and places one shared model for each. `Play` sends a burst and
 * turns on the steady flow, `OnUpdate` moves, removes and adds particles, and `Models` turns the
 * living ones into poses. Positions and velocities are in world space, so moving the emitter
 * affects only particles sent out later.
 */
#include "Engine/Rendering/ParticleEmitter.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Rendering/RenderSystem.h"

namespace Engine {
namespace {

constexpr int MostParticles = 300;
/// The shares of its life in which a particle grows in and shrinks out.
constexpr float GrowingShare = 0.08f;
constexpr float ShrinkingShare = 0.25f;
/// With its wings level a bird keeps this much of its height.
constexpr float FlattestWings = 0.25f;

float Between(Vec2 range)
{
    return Random::EffectsStream().Range(range.x, range.y);
}

} // namespace

void ParticleEmitter::Describe(Fields& fields)
{
    DescribeParts(fields, parts);
    fields.Ranged("burst", burst, 0, MostParticles)
        .Ranged("rate", rate, 0, MostParticles)
        .Optional("playOnStart", playOnStart)
        .Optional("lifetime", lifetime)
        .Optional("speed", speed)
        .Optional("size", size)
        .Optional("direction", direction)
        .Ranged("spread", spread, 0, 180)
        .Optional("area", area)
        .Optional("gravity", gravity)
        .Optional("growth", growth)
        .Optional("flap", flap)
        .Callable("Play", this, &ParticleEmitter::Play)
        .Callable("Stop", this, &ParticleEmitter::Stop);
}

void ParticleEmitter::OnStart()
{
    if (playOnStart)
        Play();
}

void ParticleEmitter::OnSwitchedOff()
{
    Visual::OnSwitchedOff();
    // The particles go, but `_isEmitting` stays, so the flow can carry on when updates resume.
    _particles.clear();
}

void ParticleEmitter::Play()
{
    _isEmitting = true;
    for (int i = 0; i < burst; ++i)
        Emit();
}

void ParticleEmitter::OnUpdate()
{
    const float seconds = Time::Delta();
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Removal comes before emission to make room under the limit; new particles are not aged until
    // the next update.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Carries fractions between frames: at a rate of 20 and 0.02 seconds each adds 0.4, so the
    // third reaches 1.2, sends one and keeps 0.2.
    for (_owed += _isEmitting ? rate * seconds : 0; _owed >= 1; --_owed)
        Emit();
}

void ParticleEmitter::Emit()
{
    // The caller still counts this one as sent, so no backlog builds up while the list is full.
    if (_particles.size() == MostParticles)
        return;
    // The right-hand turn acts first: tilt away from forward by up to `spread`, then roll to any
    // side.
    const Quat scatter = AroundAxis(Axis::Forward, Between({0, 360})) * AroundAxis(Axis::Right, Between({0, spread}));
    const Vec3 heading = Object().Rotation() * Facing(direction) * scatter * Axis::Forward;
    // Offsets reach half the area to each side of the emitter, in its own space.
    const Vec3 start = area * Vec3{Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f})};
    _particles.push_back(
        {Object().ToWorld(start), heading * Between(speed), Between(size), Between(lifetime), Between({0, 1})});
}

Mat4 ParticleEmitter::PoseOf(const Particle& particle) const
{
    // A lifetime of zero counts as fully lived, which avoids the division and gives a size of
    // zero.
    const float lived = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    // Full size in mid-life; at 0.04 lived it is half, and at 0.9 it is 0.4.
    const float presence = Clamp01(lived / GrowingShare) * Clamp01((1 - lived) / ShrinkingShare);
    Vec3 scale(particle.size * Lerp(1.0f, growth, lived) * presence);
    Quat rotation = Facing(particle.velocity);
    if (flap > 0) {
        // The down stroke is the same V rolled over, since a mirrored model would be seen from its inside.
        const float lift = std::sin((particle.age * flap + particle.wingPhase) * 2 * Pi);
        // `wingPhase` shifts each particle's beat, so a flock does not flap in step.
        scale.y *= std::max(std::abs(lift), FlattestWings);
        rotation *= AroundAxis(Axis::Forward, lift < 0 ? 180 : 0);
    }
    return Compose(particle.position, rotation, scale);
}

std::span<const PlacedModel> ParticleEmitter::Models()
{
    // Holding the shared pointer keeps `ModelCache::Trim` from dropping the model that the placed
    // entries point to.
    if (!_model)
        _model = RenderSystem::Current().Scenery().models.ModelOf(parts);
    // The returned span views this list, so it holds only until the next call.
    _placed.clear();
    for (const Particle& particle : _particles)
        _placed.push_back(PlacedModel::At(*_model, PoseOf(particle)));
    return _placed;
}

} // namespace Engine
