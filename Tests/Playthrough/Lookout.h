#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace CodeBase::Configs {
class DifficultyConfig;
}

namespace Engine {
class SceneObject;
}

namespace Tests {

/// A wary guess at what the watchers will see in the next seconds, from where they stand and where they are going.
/// It counts on no door, since any may be opened.
class Lookout {
public:
    Lookout();

    /// Of someone who stands there in that many seconds.
    bool WillBeSeen(Engine::Vec3 place, float seconds) const;
    /// Of someone who stays there from one time to the other.
    bool WillBeSeen(Engine::Vec3 place, float from, float to) const;

    static bool IsPlayerPursued();
    /// Who has the player by the collar, if anyone.
    static const Engine::SceneObject* Catcher();

private:
    struct Gaze {
        Engine::Vec3 eye;
        /// Zero if it could be any way.
        Engine::Vec3 forward;
    };

    /// A gaze for every second to come, or a single one for a watcher who stays put.
    using Forecast = std::vector<Gaze>;

    static Forecast ForecastOf(const Engine::SceneObject& watcher);
    bool Sees(const Gaze& gaze, Engine::Vec3 head) const;

    std::vector<Forecast> _forecasts;
    const CodeBase::Configs::DifficultyConfig* _act = nullptr;
};

} // namespace Tests
