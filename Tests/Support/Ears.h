#pragma once

namespace Tests {

class Stage;

/// Hears what a player would, through the sound library's loopback.
class Ears {
public:
    struct Heard {
        /// Root mean square; exactly 0 for silence.
        float left = 0;
        float right = 0;
        /// The note, if the sound is a pure tone.
        float hertz = 0;

        float Loudness() const { return (left + right) / 2; }
    };

    explicit Ears(Stage& stage);

    /// Runs a few frames for volumes to settle, then listens for that long.
    Heard Listen(float seconds = 0.25f);

private:
    Stage& _stage;
};

} // namespace Tests
