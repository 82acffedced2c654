#pragma once

#include "Engine/Core/Math.h"

#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Tests {

class Game;

/// Someone who plays through real input: mouse and keys, or two fingers on a phone. Each act runs the frames that it
/// takes. A path names a scene object; the player aims at the middle of its first collider, or else at its position.
class TestPlayer {
public:
    explicit TestPlayer(Game& game) : _game(game) {}

    /// Of the feet.
    Engine::Vec3 Position() const;
    /// The camera's pivot.
    Engine::SceneObject& Eye() const;

    void LookAt(Engine::Vec3 point);
    void LookAt(std::string_view path) { LookAt(AimPoint(path)); }

    /// In a straight line, until the point is within `distance` along the ground. False if the way is blocked, or if
    /// something takes the controls away first.
    bool WalkTo(Engine::Vec3 point, float distance = 0.15f);
    bool WalkTo(std::string_view path, float distance = 0.15f) { return WalkTo(AimPoint(path), distance); }
    /// Straight ahead.
    void WalkFor(float seconds);

    /// Clicks or taps whatever is under the crosshair.
    void Tap();
    /// Walks up to the object if it is out of reach, looks at it and taps.
    void Use(std::string_view path);

    /// No player can do this; it saves a test the walk to where it begins.
    void PlaceAt(Engine::Vec3 position, float yaw = 0);

    Engine::Vec3 AimPoint(std::string_view path) const;

private:
    void Turn(Engine::Vec2 pixels);
    void SetWalking(bool walking);

    Game& _game;
};

} // namespace Tests
