/*
 * Decides on each update whether an NPC sees the player, and stores the answer for others to poll.
 * A look needs the detector to be constructed, active and the player not hidden. The player must
 * be close or within the view cone, and in both cases a ray must also reach the camera.
 */
#include "CodeBase/NpcBehaviour/Components/PlayerDetector.h"

#include "CodeBase/Configs/Difficulty/DifficultyConfig.h"
#include "CodeBase/HideAndSeek/IHideAndSeekSystem.h"
#include "CodeBase/Npc/NpcProxy.h"
#include "CodeBase/Npc/Sight.h"
#include "CodeBase/Player/Components/PlayerCharacter.h"

namespace CodeBase::NpcBehaviour::Components {

void PlayerDetector::Construct(Player::Components::PlayerCharacter& playerCharacter,
                               const Configs::DifficultyConfig& difficultyConfig,
                               const HideAndSeek::IHideAndSeekSystem& hideAndSeekSystem)
{
    _playerCharacter = playerCharacter;
    _difficultyConfig = &difficultyConfig;
    _hideAndSeekSystem = &hideAndSeekSystem;
    _isConstructed = true;
}

void PlayerDetector::Describe(Engine::Fields& fields)
{
    fields.Required("npcProxy", npcProxy, Engine::Sibling)
        .Required("mask", mask)
        .Optional("raycastOrigin", raycastOrigin, Engine::Self)
        .Callable("PlayerSpotted", this, &PlayerDetector::PlayerSpotted)
        .Callable("PlayerLost", this, &PlayerDetector::PlayerLost);
}

void PlayerDetector::OnUpdate()
{
    // The constructed flag is tested before the system's pointer, which is null until Construct
    // has run.
    if (_isActive && _isConstructed && !_hideAndSeekSystem->IsPlayerHidden())
        _isPlayerSpotted = SeesPlayer();
}

bool PlayerDetector::SeesPlayer() const
{
    const Configs::DifficultyConfig& config = *_difficultyConfig;
    const Engine::Vec3 eye = raycastOrigin->Position();
    const Engine::Vec3 target = _playerCharacter->CameraLook().Position();

    const float nearRadius =
        _playerCharacter->IsSitting() ? config.SittingDetectionRadius() : config.StandingDetectionRadius();
    // Compares squares, which spares a root: a radius of 3 is met below 9.
    const bool isNear = Engine::LengthSquared(target - eye) < nearRadius * nearRadius;
    // The angle is measured to either side of the body's forward direction, so a field of view of
    // 90 accepts up to 45.
    const bool isInCone = Engine::AngleBetween(npcProxy->Object().Forward(), target - eye) <= config.FOVAngle() / 2;
    return (isNear || isInCone) && Npc::RayReachesPlayer(eye, target, config.FOVDistance(), mask);
}

} // namespace CodeBase::NpcBehaviour::Components
