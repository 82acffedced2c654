/*
 * Runs one inspection at a time. Construct ties the components' events, the player being caught
 * and the close view to two tasks. InspectObject switches the surroundings over, notes the
 * object's pose and flies it to the camera; Tick then turns it by look input; EndInspection flies
 * it back to the noted pose and undoes the switches. Both flights go through Tween, where only the
 * newest one may move the object.
 */
#include "CodeBase/ObjectInspection/ObjectInspectionSystem.h"

#include "CodeBase/Input/IInputSystem.h"
#include "CodeBase/Interactive/IInteractiveSystem.h"
#include "CodeBase/Inventory/IInventoryViewProxy.h"
#include "CodeBase/ObjectInspection/FadePostprocessingHandler.h"
#include "CodeBase/ObjectInspection/InspectionComponent.h"
#include "CodeBase/Player/IMainCamera.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "CodeBase/Player/IPlayerStateHandler.h"
#include "CodeBase/SharedUI/CloseViewProxy.h"
#include "Engine/Core/Clock.h"
#include "Engine/Rendering/Camera.h"

namespace CodeBase::ObjectInspection {
namespace {

/// Degrees a second for each unit of look input.
constexpr float RotationSpeed = 5;
constexpr float FlightSeconds = 0.4f;

} // namespace

ObjectInspectionSystem::ObjectInspectionSystem(
    Input::IInputSystem& inputSystem, Player::IPlayerHandler& playerHandler, Player::IMainCamera& mainCamera,
    SharedUI::CloseViewProxy& closeViewProxy, FadePostprocessingHandler& fadePostprocessingHandler,
    Inventory::IInventoryViewProxy& inventoryViewProxy, Interactive::IInteractiveSystem& interactiveSystem,
    Player::IPlayerStateHandler& playerStateHandler, const Engine::RefList<InspectionComponent>& inspectionComponents)
    : _inputSystem(inputSystem),
      _playerHandler(playerHandler),
      _mainCamera(mainCamera),
      _closeViewProxy(closeViewProxy),
      _fadePostprocessingHandler(fadePostprocessingHandler),
      _inventoryViewProxy(inventoryViewProxy),
      _interactiveSystem(interactiveSystem),
      _playerStateHandler(playerStateHandler),
      _inspectionComponents(inspectionComponents)
{
}

void ObjectInspectionSystem::Construct()
{
    for (const auto& component : _inspectionComponents) {
        component->OnInteracted.Subscribe(this, &ObjectInspectionSystem::InspectObject);
        component->OnInterrupted.Subscribe(this, &ObjectInspectionSystem::EndInspection);
    }
    _cameraTransform = _mainCamera.Camera().Object();
    _playerHandler.OnPlayerCaught.Subscribe(this, &ObjectInspectionSystem::EndInspection);
    _closeViewProxy.OnClose().Subscribe(this, &ObjectInspectionSystem::EndInspection);
}

void ObjectInspectionSystem::Tick(float deltaTime)
{
    if (!_isInspecting || !_inputSystem.HasPointer())
        return;

    // Look input of 2 units across gives -10 degrees about the camera's up axis. The new turns
    // stand left of the old rotation, so they follow the camera's axes however the object already
    // lies. During a flight Tween keeps rewriting the rotation, and a turn made here does not
    // last.
    const Engine::Vec2 turn = _inputSystem.LookOverFrame(deltaTime) * RotationSpeed;
    Engine::SceneObject& held = _currentComponent->Object();
    held.SetRotation(Engine::AroundAxis(_cameraTransform->Right(), turn.y) *
                     Engine::AroundAxis(_cameraTransform->Up(), -turn.x) * held.Rotation());
}

Engine::Task<> ObjectInspectionSystem::InspectObject(Engine::Ref<InspectionComponent> component)
{
    if (_isInspecting)
        co_return;

    // Stays set until the way back is over, so a second object is ignored even while the first is
    // still flying home.
    _isInspecting = true;
    _inventoryViewProxy.Hide();
    _fadePostprocessingHandler.Show();
    _closeViewProxy.Show(true);
    _playerStateHandler.SetCustomRenderCameraActive(true,
                                                    Engine::LayerMask::Named(InspectionComponent::InspectionLayer));
    _playerStateHandler.SetUiState(true);
    _interactiveSystem.SetActive(false);
    _currentComponent = component;
    component->StartInspection();

    _objectDefaultPosition = component->Object().Position();
    _objectDefaultRotation = component->Object().Rotation();
    // The component gives its pose relative to the camera, so both parts are turned by the view,
    // which is read once for the whole flight.
    const Engine::Quat view = _cameraTransform->Rotation();
    co_await Tween(_objectDefaultPosition, _cameraTransform->Position() + view * component->InspectionPosition(),
                   _objectDefaultRotation, view * component->InspectionStartRotation());
}

Engine::Task<> ObjectInspectionSystem::EndInspection()
{
    // Several events can ask for the end. A second call must not reach Tween: it would cancel the
    // way back, and the first call would then go on to the clean-up with the object in mid-air.
    if (!_isInspecting || _isReturning)
        co_return;

    _isReturning = true;
    _fadePostprocessingHandler.Hide();
    // Starts from wherever the object is now, so a flight out that is cut short turns back without
    // a jump.
    const Engine::SceneObject& held = _currentComponent->Object();
    co_await Tween(held.Position(), _objectDefaultPosition, held.Rotation(), _objectDefaultRotation);

    _isReturning = false;
    _isInspecting = false;
    _playerStateHandler.SetCustomRenderCameraActive(false, {});
    _playerStateHandler.SetUiState(false);
    _interactiveSystem.SetActive(true);
    _closeViewProxy.Hide();
    _inventoryViewProxy.Show();
    // Empties the field before the call, with the flags already down, so an inspection begun from
    // within StopInspecting keeps its own component.
    std::exchange(_currentComponent, nullptr)->StopInspecting();
}

Engine::Task<> ObjectInspectionSystem::Tween(Engine::Vec3 startPos, Engine::Vec3 endPos, Engine::Quat startRot,
                                             Engine::Quat endRot)
{
    const Engine::CancellationToken flight = _flight.Restart();
    const Engine::Ref<Engine::SceneObject> held = _currentComponent->Object();
    // With frames of 0.15 seconds the shares are 0.375, 0.75 and 1.125. The last one passes the
    // end, so the pose set after the loop is what puts the object exactly on its mark.
    for (float time = 0; time < FlightSeconds;) {
        time += Engine::Time::Delta();
        const float share = time / FlightSeconds;
        held->SetPose(Engine::Lerp(startPos, endPos, share), Engine::Lerp(startRot, endRot, share));
        co_await Engine::NextFrame();
        if (flight.IsCancelled())
            co_return;
    }
    held->SetPose(endPos, endRot);
}

} // namespace CodeBase::ObjectInspection
