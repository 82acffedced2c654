#pragma once

#include "Tests/Playthrough/FloorPlan.h"

#include <span>

namespace Engine {
class SceneObject;
}

namespace Tests {

class Game;
class Lookout;

/// Takes the player anywhere in one scene by real input: round what is in the way, through doors and over sills, and
/// out of the watchers' sight as far as patience allows. It stops if a cutscene takes the controls, and throws if there
/// is no way.
class Walker {
public:
    explicit Walker(Game& game);

    void GoTo(Engine::Vec3 point);
    /// To where a tap reaches the object.
    void GoWithinReachOf(const Engine::SceneObject& object);
    /// Makes a few steps towards the point, whoever may be looking.
    void HeadFor(Engine::Vec3 point);

private:
    struct Goal {
        Engine::Vec3 near;
        float radius;
        std::function<bool(Engine::Vec3)> accepts;
    };

    using Way = std::vector<Engine::Vec3>;

    void Go(const Goal& goal);
    /// A stealthy way is never seen; any other is seen as little as may be.
    Way WayTo(const Goal& goal, const Lookout& lookout, bool stealthy) const;
    Way WayIntoCover(const Lookout& lookout) const;
    /// For a moment only, since the watchers move. True at its end.
    bool Follow(const Way& way);
    /// Tile by tile, up to the last. True once there.
    bool Walk(std::span<const Engine::Vec3> way);
    void VaultTo(Engine::Vec3 landing);
    bool OpenDoorOn(std::span<const Engine::Vec3> way);

    Game& _game;
    FloorPlan _floorPlan;
};

} // namespace Tests
