/*
 * Keeps the state of a single inspection: the component in hand, the pose its object came from and
 * the flight under way. Construct must run before anything else, since it finds the camera and
 * subscribes the private tasks to the events that start them. Tick has an effect only while an
 * inspection is on.
 */
#pragma once

#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "CodeBase/Utility/Interfaces/IManagedUpdate.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Task.h"
#include "Engine/Injection/Container.h"

namespace Engine {
class SceneObject;
}

namespace CodeBase::Input {
class IInputSystem;
}

namespace CodeBase::Interactive {
class IInteractiveSystem;
}

namespace CodeBase::Inventory {
class IInventoryViewProxy;
}

namespace CodeBase::Player {
class IMainCamera;
class IPlayerHandler;
class IPlayerStateHandler;
} // namespace CodeBase::Player

namespace CodeBase::SharedUI {
class CloseViewProxy;
}

namespace CodeBase::ObjectInspection {

class FadePostprocessingHandler;
class InspectionComponent;

/// Flies an object in front of the camera, lets the player turn it, and flies it back.
class ObjectInspectionSystem : public Engine::Owner, public Utility::IConstructed, public Utility::IManagedUpdate {
public:
    ObjectInspectionSystem(Input::IInputSystem& inputSystem, Player::IPlayerHandler& playerHandler,
                           Player::IMainCamera& mainCamera, SharedUI::CloseViewProxy& closeViewProxy,
                           FadePostprocessingHandler& fadePostprocessingHandler,
                           Inventory::IInventoryViewProxy& inventoryViewProxy,
                           Interactive::IInteractiveSystem& interactiveSystem,
                           Player::IPlayerStateHandler& playerStateHandler,
                           const Engine::RefList<InspectionComponent>& inspectionComponents);

    void Construct() override;
    void Tick(float deltaTime) override;

private:
    // Does nothing while another inspection is on. The task is done when the object reaches the
    // camera or its flight is cut short, not when the inspection ends.
    Engine::Task<> InspectObject(Engine::Ref<InspectionComponent> component);
    Engine::Task<> EndInspection();
    /// Takes over from a flight that is still under way: after a long frame, that one could otherwise land last.
    Engine::Task<> Tween(Engine::Vec3 startPos, Engine::Vec3 endPos, Engine::Quat startRot, Engine::Quat endRot);

    Input::IInputSystem& _inputSystem;
    Player::IPlayerHandler& _playerHandler;
    Player::IMainCamera& _mainCamera;
    SharedUI::CloseViewProxy& _closeViewProxy;
    FadePostprocessingHandler& _fadePostprocessingHandler;
    Inventory::IInventoryViewProxy& _inventoryViewProxy;
    Interactive::IInteractiveSystem& _interactiveSystem;
    Player::IPlayerStateHandler& _playerStateHandler;
    // Held by reference, so the list must outlive this service.
    const Engine::RefList<InspectionComponent>& _inspectionComponents;
    // Set from the start of an inspection until the object is back in place, and null otherwise.
    Engine::Ref<InspectionComponent> _currentComponent;
    /// Includes both flights.
    bool _isInspecting = false;
    // True only while _isInspecting is true as well; it keeps a second request from cutting the
    // way back short.
    bool _isReturning = false;
    Engine::CancellationSource _flight;
    // Null until Construct.
    Engine::Ref<Engine::SceneObject> _cameraTransform;
    // The world pose to return to, which has a meaning only during an inspection.
    Engine::Vec3 _objectDefaultPosition{};
    Engine::Quat _objectDefaultRotation = Engine::NoRotation;
};

} // namespace CodeBase::ObjectInspection
