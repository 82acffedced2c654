/*
 * Plays by feeding mouse, key and touch input, and checks the result against the player's real
 * position and gaze. Use combines the other acts: it finds a point to aim at, walks within reach,
 * turns towards the point, waits for the camera and taps. Turning and walking are loops that
 * measure, correct and measure again, and they give up when the game takes control away. The
 * walking flag must match what is held down, so walking is started and stopped through SetWalking.
 */
#include "Tests/Support/TestPlayer.h"

#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Player/Components/PlayerCharacter.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Screen.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Widgets.h"

#include <cmath>
#include <utility>

namespace Tests {
namespace {

using CodeBase::Player::IPlayerHandler;
using Engine::Vec2;
using Engine::Vec3;

constexpr float ComfortableReach = 1.7f;
constexpr float NearestApproach = 0.6f;
constexpr float AimTolerance = 0.05f;
constexpr int MostAimAttempts = 5;
constexpr int MostFramesWithoutProgress = 45;
constexpr float LeastProgress = 0.005f;
constexpr int Thumb = 0;
constexpr int Forefinger = 1;
constexpr char Stick[] = "TouchControls/Stick";

} // namespace

float GroundDistance(Vec3 a, Vec3 b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

Vec3 TestPlayer::Position() const
{
    return _game.Service<IPlayerHandler>().PlayerCharacter().Object().Position();
}

Engine::SceneObject& TestPlayer::Eye() const
{
    return _game.Service<IPlayerHandler>().PlayerCharacter().CameraLook();
}

Vec3 TestPlayer::AimPoint(std::string_view path) const
{
    return AimPoint(_game.Object(path));
}

// Colliders that are not running are passed over, so an object whose colliders are all off is
// aimed at by its position.
Vec3 TestPlayer::AimPoint(const Engine::SceneObject& object) const
{
    Engine::RefList<Engine::Collider> colliders;
    object.CollectInChildren(colliders);
    for (const auto& collider : colliders) {
        if (collider->IsRunning())
            return collider->Extent().Center();
    }
    return object.Position();
}

// One turn may not land exactly, so the error is measured again after each, up to five times.
// TurnTowards returns false once the gaze is within tolerance, which ends the loop early.
void TestPlayer::LookAt(Vec3 point)
{
    for (int attempt = 0; attempt < MostAimAttempts && _game.HasControl(); ++attempt) {
        if (!TurnTowards(point, AimTolerance))
            return;
    }
}

bool TestPlayer::TurnTowards(Vec3 point, float toleranceDegrees)
{
    // Dividing the angle by this gives the pixels to move. At 0.1 degrees per pixel, an error of 9
    // degrees becomes a move of 90 pixels.
    const float degreesPerPixel = _game.Service<CodeBase::Configs::ISettingsProvider>().InputSettings().lookSensX *
                                  Engine::Application::FrameSeconds;
    const Vec3 error = Engine::ToEuler(Engine::Facing(point - Eye().Position())) - Engine::ToEuler(Eye().Rotation());
    // Yaw is the horizontal part and pitch the vertical one. Pitch changes sign to match the
    // direction of the pixels.
    const Vec2 degrees(Engine::SignedAngle(error.y), -Engine::SignedAngle(error.x));
    if (glm::length(degrees) < toleranceDegrees)
        return false;
    Turn(degrees / degreesPerPixel);
    return true;
}

void TestPlayer::Turn(Vec2 pixels)
{
    if (!Engine::Device::IsMobile()) {
        _game.hands.MoveMouseBy(pixels);
        return;
    }
    // Begun at the top edge, so that the swipe does not also use what is straight ahead.
    const Vec2 start = Engine::Screen::Size() * Vec2(0.5f, 0.99f);
    _game.hands.TouchDown(Forefinger, start);
    _game.hands.TouchMove(Forefinger, start + pixels);
    _game.hands.TouchUp(Forefinger);
}

// Only a change reaches the devices, so calling this twice with the same value does not press or
// release again. On a phone the thumb comes down at 95% of the stick's height, close to its top
// edge, which pushes it forward.
void TestPlayer::SetWalking(bool walking)
{
    if (std::exchange(_isWalking, walking) == walking)
        return;
    if (!Engine::Device::IsMobile())
        walking ? _game.hands.Hold(Engine::Key::W) : _game.hands.Release(Engine::Key::W);
    else if (!walking)
        _game.hands.TouchUp(Thumb);
    else if (IsShown(Stick))
        _game.hands.TouchDown(Thumb, PointOn(Stick, {0.5f, 0.95f}));
}

// The outer loop stops, aims and sets off again; the inner one walks until the gaze is 5 degrees
// or more off the target. The walk ends on arrival, on loss of control or after 45 frames in a row
// without progress, which counts as a blocked way.
bool TestPlayer::WalkTo(Vec3 point, float distance)
{
    constexpr float DriftDegrees = 5;
    float nearest = GroundDistance(Position(), point);
    int framesWithoutProgress = 0;
    const auto isUnderWay = [&] {
        return nearest > distance && framesWithoutProgress < MostFramesWithoutProgress && _game.HasControl();
    };
    // Takes the eye's own height, so the gaze stays level and a point on the floor does not pull
    // it down.
    const auto ahead = [&] { return Vec3(point.x, Eye().Position().y, point.z); };

    while (isUnderWay()) {
        LookAt(ahead());
        SetWalking(true);
        do {
            const float remaining = GroundDistance(Position(), point);
            // From a nearest distance of 3.000, reaching 2.990 resets the count, while 2.997 adds
            // to it because the gain is below 0.005. The nearest distance moves on in both cases.
            framesWithoutProgress = remaining < nearest - LeastProgress ? 0 : framesWithoutProgress + 1;
            nearest = std::min(nearest, remaining);
            // Asked again after the measurement, so that no further frame is walked once the point
            // is reached.
            if (isUnderWay())
                _game.Step();
        } while (isUnderWay() && Engine::AngleBetween(Eye().Forward(), ahead() - Eye().Position()) < DriftDegrees);
        SetWalking(false);
    }
    // The nearest distance decides, so having slipped past the point still counts as arrival.
    return nearest <= distance;
}

void TestPlayer::WalkFor(float seconds)
{
    SetWalking(true);
    _game.RunFor(seconds - Engine::Application::FrameSeconds);
    SetWalking(false);
}

void TestPlayer::Tap()
{
    if (Engine::Device::IsMobile())
        _game.hands.Tap(Engine::Screen::Size() * 0.5f);
    else
        _game.hands.Click();
}

void TestPlayer::Use(std::string_view path)
{
    const Vec3 target = AimPoint(path);
    const float height = target.y - Eye().Position().y;
    // The reach is the long side of a right triangle. A target 0.8 above or below the eye leaves
    // sqrt(2.89 - 0.64) = 1.5 along the ground. A height beyond 1.7 would make the root's argument
    // negative, so it is held at 0, and the nearest approach of 0.6 applies.
    const float reachAlongGround = std::sqrt(std::max(0.0f, ComfortableReach * ComfortableReach - height * height));
    WalkTo(target, std::max(reachAlongGround, NearestApproach));
    Touch(_game.Object(path));
}

void TestPlayer::Touch(const Engine::SceneObject& object)
{
    LookAt(AimPoint(object));

    // The ray starts at the real camera, which may be trailing the eye or blending back to it.
    const Engine::SceneObject& camera = _game.Service<IPlayerHandler>().CameraTransform();
    constexpr float Settled = 0.01f;
    constexpr float LongestBlend = 2;
    // The result is dropped on purpose: if the camera has not settled after two seconds, the tap
    // is made all the same.
    static_cast<void>(_game.RunUntil(
        [&] {
            return glm::distance(camera.Position(), Eye().Position()) < Settled &&
                   glm::distance(camera.Forward(), Eye().Forward()) < Settled;
        },
        LongestBlend));
    Tap();
}

void TestPlayer::PlaceAt(Vec3 position, float yaw)
{
    // The handler takes its pose from a scene object, so one is made for the call and destroyed
    // right after it.
    Engine::SceneObject& spot = Engine::World::Current().Create("Spot");
    spot.SetPose(position, Engine::FromEuler({0, yaw, 0}));
    _game.Service<IPlayerHandler>().SetPlayerPositionAndRotation(spot);
    spot.Destroy();
    _game.Step();
}

} // namespace Tests
