/*
 * Carries the player over an obstacle. Interact takes the view away from the player's camera,
 * works out the side, puts the player at the far point and starts DoParkour, which moves the track
 * camera and turns it from one point's rotation to the other's. At the end DoParkour gives back
 * what Interact switched, so the two have to be changed together. Construct must have supplied the
 * player before the first interaction.
 */
#include "CodeBase/Parkour/ParkourComponent.h"

#include "CodeBase/Player/IPlayerStateHandler.h"
#include "Engine/Cameras/DollyBody.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/DebugDrawing.h"

namespace CodeBase::Parkour {
namespace {

constexpr float LongestVault = 60;
constexpr float MarkerRadius = 0.3f;

} // namespace

void ParkourComponent::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling)
        .Required("vCamera", vCamera)
        .Required("pointForward", pointForward)
        .Required("pointBackward", pointBackward)
        .Ranged("parkourTime", parkourTime, 0, LongestVault)
        .Optional("isOneSide", isOneSide)
        .Optional("reverseDollyCart", reverseDollyCart)
        .Rule("vCamera", "needs a DollyBody beside it",
              [this] { return vCamera->Object().Get<Engine::DollyBody>() != nullptr; });
}

void ParkourComponent::OnCreate()
{
    interactiveObject->OnInteracted.Subscribe(this, &ParkourComponent::Interact);
}

void ParkourComponent::Construct(Player::IPlayerStateHandler& playerStateHandler)
{
    _playerStateHandler = playerStateHandler;
}

void ParkourComponent::Interact()
{
    vCamera->SetEnabled(true);
    _playerStateHandler->SetCameraBlending(0);
    _playerStateHandler->SetActiveCameraRotationFix(false);
    _playerStateHandler->SetCameraDumping(false);

    const bool forward = VaultsFromTheFront();
    const Engine::SceneObject& start = forward ? *pointForward : *pointBackward;
    const Engine::SceneObject& end = forward ? *pointBackward : *pointForward;
    // The side must be settled before this line, because VaultsFromTheFront reads the player's
    // position.
    _playerStateHandler->SetPositionAndRotation(end);
    DoParkour(start.Rotation(), end.Rotation(), forward, _move.Restart());
}

bool ParkourComponent::VaultsFromTheFront() const
{
    // The dot product is positive when the player stands on the side this object faces. A
    // one-sided vault counts as from the front even with the player behind it, unless
    // reverseDollyCart is set; then the player's side decides again.
    const Engine::Vec3 toPlayer = Engine::Normalized(_playerStateHandler->PlayerPosition() - Object().Position());
    return glm::dot(toPlayer, Object().Forward()) > 0 || (isOneSide && !reverseDollyCart);
}

// A task and not a routine: the view must come back even if the vault is switched off on the way.
Engine::Task<> ParkourComponent::DoParkour(Engine::Quat from, Engine::Quat to, bool forward,
                                           Engine::CancellationToken token)
{
    const Engine::Ref<Engine::DollyBody> dolly = vCamera->Object().Get<Engine::DollyBody>();
    // A parkourTime of 0 skips the loop, so nothing is divided by zero and the view comes back at
    // once. With 0.4 seconds, 0.1 in gives a progress of 0.25: the track stands at 0.25 from the
    // front and at 0.75 from behind.
    for (float elapsed = 0; dolly && elapsed < parkourTime;) {
        elapsed += Engine::Time::Delta();
        const float progress = elapsed / parkourTime;
        dolly->SetPathPosition(forward ? progress : 1 - progress);
        vCamera->Object().SetRotation(Engine::Slerp(from, to, progress));
        co_await Engine::NextFrame();
        // No clean-up here: a newer Interact has restarted the move, and its own task gives the
        // view back.
        if (token.IsCancelled())
            co_return;
    }
    // The empty value replaces the zero set in Interact, and does so before the track camera is
    // switched off.
    _playerStateHandler->SetCameraBlending(std::nullopt);
    _playerStateHandler->SetActiveCameraRotationFix(true);
    _playerStateHandler->RestoreCameraDumping();
    vCamera->SetEnabled(false);
}

void ParkourComponent::OnDrawDebug()
{
    const auto mark = [this](Engine::Vec3 direction, const Engine::SceneObject& spot, Engine::Color color) {
        Engine::DebugDrawing::Line(Object().Position(), Object().Position() + direction, color);
        Engine::DebugDrawing::Sphere(spot.Position(), MarkerRadius, color);
    };
    // Red marks the front and yellow the back, which shows in the editor whether the two points
    // are swapped.
    mark(Object().Forward(), *pointForward, {1, 0, 0});
    mark(-Object().Forward(), *pointBackward, {1, 1, 0});
}

} // namespace CodeBase::Parkour
