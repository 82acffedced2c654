#pragma once

#include "Engine/Core/Math.h"

#include <span>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Tests {

/// What stands in the way just now and is not on the navigation mesh: doors, people and things lying about.
class Obstacles {
public:
    Obstacles();

    /// For `FloorPlan::Search`. A shut door is a small delay, unless it is locked.
    float TollAt(Engine::Vec3 place) const;
    /// The first one, if any.
    const Engine::SceneObject* ShutDoorOn(std::span<const Engine::Vec3> way) const;

private:
    struct Obstacle {
        /// Where the player's feet cannot be.
        Engine::Bounds footprint;
        float toll;
        const Engine::SceneObject* shutDoor;

        bool Covers(Engine::Vec3 place) const;
    };

    std::vector<Obstacle> _obstacles;
};

} // namespace Tests
