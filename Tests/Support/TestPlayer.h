#pragma once

#include "Engine/Core/Math.h"

#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Tests {

class Game;

float GroundDistance(Engine::Vec3 a, Engine::Vec3 b);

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
    /// One move of the mouse or one swipe, which works while walking too. False if none was needed.
    bool TurnTowards(Engine::Vec3 point, float toleranceDegrees);

    /// In a straight line, until the point is within `distance` along the ground. False if the way is blocked, or if
    /// something takes the controls away first.
    bool WalkTo(Engine::Vec3 point, float distance = 0.15f);
    bool WalkTo(std::string_view path, float distance = 0.15f) { return WalkTo(AimPoint(path), distance); }
    /// Straight ahead.
    void WalkFor(float seconds);
    /// Holds or lets go of the key or the stick.
    void SetWalking(bool walking);

    /// Clicks or taps whatever is under the crosshair.
    void Tap();
    /// Looks at the object and taps.
    void Touch(const Engine::SceneObject& object);
    /// Walks up to the object if it is out of reach, looks at it and taps.
    void Use(std::string_view path);

    /// No player can do this; it saves a test the walk to where it begins.
    void PlaceAt(Engine::Vec3 position, float yaw = 0);

    Engine::Vec3 AimPoint(std::string_view path) const;
    Engine::Vec3 AimPoint(const Engine::SceneObject& object) const;

private:
    void Turn(Engine::Vec2 pixels);

    Game& _game;
    bool _isWalking = false;
};

} // namespace Tests
