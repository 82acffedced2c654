/*
 * Measures the mixed sound while the stage runs, one frame's samples at a time. The output is
 * switched to loopback on construction, before anything is listened to.
 */
#include "Tests/Support/Ears.h"

#include "Engine/Audio/AudioSystem.h"
#include "Tests/Support/Stage.h"

#include <cmath>

namespace Tests {

using Engine::AudioSystem;

Ears::Ears(Stage& stage) : _stage(stage)
{
    AudioSystem::Current().SwitchTo(AudioSystem::Output::Loopback);
}

Ears::Heard Ears::Listen(float seconds)
{
    constexpr int SettlingFrames = 6;
    _stage.Step(SettlingFrames);

    glm::dvec2 energy{};
    double samples = 0;
    int cycles = 0;
    float previous = 0;
    for (auto frames = std::lround(seconds / Engine::Application::FrameSeconds); frames > 0; --frames) {
        _stage.Step();
        const auto mixed = AudioSystem::Current().Mixed();
        // Left and right samples alternate, so `samples` counts pairs.
        for (std::size_t index = 0; index < mixed.size(); index += 2, ++samples) {
            const glm::dvec2 sample(mixed[index], mixed[index + 1]);
            energy += sample * sample;
            // One cycle is one rise of the left channel through zero: 110 rises in 0.25 seconds
            // make 440 hertz.
            cycles += previous < 0 && mixed[index] >= 0;
            previous = mixed[index];
        }
    }
    return {static_cast<float>(std::sqrt(energy.x / samples)), static_cast<float>(std::sqrt(energy.y / samples)),
            static_cast<float>(cycles) / seconds};
}

} // namespace Tests
