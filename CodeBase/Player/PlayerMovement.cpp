/*
 * Turns the move input into walking, head-bob strength and footsteps once per Tick. ReadInput
 * yields one vector, already slowed for crouching, which drives both the bob and the walk; the bob
 * in turn times the footsteps. ChangePose runs on the sit input and sets the pose that later ticks
 * read.
 */
#include "CodeBase/Player/PlayerMovement.h"

#include "CodeBase/Configs/Settings/ISettingsProvider.h"
#include "CodeBase/Input/IInputSystem.h"
#include "CodeBase/Player/IPlayerFactory.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Cameras/CameraNoise.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Platform/Device.h"

#include <algorithm>

namespace CodeBase::Player {
namespace {

/// A steady speed of descent, not an acceleration.
constexpr float Gravity = 9.8f;
// Compared with a squared length, so the dead zone ends at a tilt of 0.1.
constexpr float LeastInputSquared = 0.01f;
constexpr float CrouchedStepVolume = 0.6f;
constexpr float LowestStepPitch = 0.9f;
constexpr float HighestStepPitch = 1.1f;

} // namespace

PlayerMovement::PlayerMovement(Input::IInputSystem& inputSystem, IPlayerFactory& playerFactory,
                               Configs::ISettingsProvider& settingsProvider)
    : _inputSystem(inputSystem), _playerFactory(playerFactory), _settingsProvider(settingsProvider)
{
}

void PlayerMovement::Construct()
{
    _inputSystem.OnSit.Subscribe(this, &PlayerMovement::ChangePose);
}

void PlayerMovement::Tick(float deltaTime)
{
    // While movement is off the descent stops as well, since it is part of the same Move.
    if (!_isActive)
        return;

    const Engine::Vec2 input = ReadInput();
    // The squared length makes the bob fade quickly: a half tilt gives a gain of 0.25. Crouching
    // weakens it too, as the input has been scaled by then.
    _playerFactory.CameraHandler().NoiseProvider().SetAmplitudeGain(std::min(1.0f, Engine::LengthSquared(input)));
    PlayFootsteps();

    const Components::PlayerCharacter& player = _playerFactory.Player();
    const Engine::Vec3 walk = player.Character().Forward() * input.y + player.Character().Right() * input.x;
    // Speed scales the walk but not the descent. A tick of 0.02 s lowers the body by 0.196 if
    // nothing stops it.
    player.Controller().Move((walk * player.Speed() - Engine::Axis::Up * Gravity) * deltaTime);
}

void PlayerMovement::SetActive(bool active)
{
    _isActive = active;
    // Stopped in mid-stride, the head would go on bobbing under whatever has opened.
    if (!active)
        _playerFactory.CameraHandler().NoiseProvider().SetAmplitudeGain(0);
}

void PlayerMovement::ChangePose()
{
    _isSits = !_isSits;
    Components::PlayerCharacter& player = _playerFactory.Player();
    _isSits ? player.Sit() : player.Stand();
    player.FootstepSource().SetVolume(_isSits ? CrouchedStepVolume : 1);
}

Engine::Vec2 PlayerMovement::ReadInput() const
{
    // The on-screen stick can write vectors longer than 1, which would walk faster than Speed
    // without the clamp.
    const Engine::Vec2 input =
        Engine::Device::IsMobile() ? Engine::ClampLength(InputVector, 1) : _inputSystem.MoveVector();
    // Tested before the crouch factor, so crouching does not widen the dead zone.
    if (Engine::LengthSquared(input) < LeastInputSquared)
        return {0, 0};
    return _isSits ? input * _settingsProvider.DifficultyConfig().SquatSpeed() : input;
}

void PlayerMovement::PlayFootsteps()
{
    const float bob = _playerFactory.CameraHandler().VirtualCamera().State().positionCorrection.y;
    // A step sounds when the bob falls below zero, and the next one must wait until it has risen
    // above zero. Offsets of 0.02, -0.01, -0.03, 0.01, -0.02 give two steps. An offset of exactly
    // zero changes nothing.
    if (_isStep && bob > 0) {
        _isStep = false;
    } else if (!_isStep && bob < 0) {
        _isStep = true;
        const Components::PlayerCharacter& player = _playerFactory.Player();
        player.FootstepSource().SetPitch(Engine::Random::EffectsStream().Range(LowestStepPitch, HighestStepPitch));
        player.FootstepSource().PlayOneShot(player.FootstepClip());
    }
}

} // namespace CodeBase::Player
