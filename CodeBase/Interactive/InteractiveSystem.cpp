#include "CodeBase/Interactive/InteractiveSystem.h"

#include "CodeBase/Input/IInputSystem.h"
#include "CodeBase/Player/IMainCamera.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Rendering/Camera.h"

namespace CodeBase::Interactive {
namespace {

constexpr float Reach = 2;
constexpr float NearDistance = 0.1f;
constexpr float FarDistance = 15;
constexpr int NearBand = 0;
/// How far a tap is still taken as meant for a thing, so that the player can be told that it is out of reach.
constexpr float SightDistance = FarDistance;

} // namespace

bool InteractiveSystem::Aim::IsInReach() const
{
    return object && distance <= Reach;
}

InteractiveSystem::InteractiveSystem(Input::IInputSystem& inputSystem, Player::IMainCamera& mainCamera,
                                     const Engine::RefList<InteractiveObject>& interactiveObjects)
    : _inputSystem(inputSystem), _mainCamera(mainCamera), _interactiveObjects(interactiveObjects)
{
}

void InteractiveSystem::Construct()
{
    _inputSystem.OnInteractStarted.Subscribe(this, &InteractiveSystem::HandleStartInteraction);
    _inputSystem.OnInteractPerformed.Subscribe(this, &InteractiveSystem::HandleEndInteraction);

    // An object that has gone while the scene was loading keeps an empty sphere, so that the indices still agree.
    std::vector<Engine::DistanceBands::Sphere> spheres(_interactiveObjects.size());
    for (std::size_t index = 0; index < spheres.size(); ++index) {
        InteractiveObject* object = _interactiveObjects[index].Get();
        if (!object)
            continue;
        spheres[index] = {object->InteractionPoint().Position(), object->InteractionDistance()};
        if (object->IsDynamic())
            AddDynamicObject(*object);
    }
    _distanceBands.emplace(std::vector{NearDistance, FarDistance}, std::move(spheres), _mainCamera.Camera().Object());
    _distanceBands->OnChanged.Subscribe(this, &InteractiveSystem::StateChanged);
    _currentObjects.reserve(_interactiveObjects.size());
}

void InteractiveSystem::SetActive(bool state)
{
    Engine::Log::Warning("SetActive called");
    _isActive = state;
}

void InteractiveSystem::AddDynamicObject(IInteractiveObject& object)
{
    _dynamicObjects.emplace_back(object);
}

void InteractiveSystem::StateChanged(Engine::DistanceBands::Change change)
{
    IInteractiveObject* object = _interactiveObjects[change.index].Get();
    std::erase(_currentObjects, object);
    if (change.band == NearBand)
        _currentObjects.emplace_back(object);
}

void InteractiveSystem::HandleStartInteraction(Engine::Vec2 position)
{
    if (!Engine::Device::IsMobile())
        return;
    const Aim aim = _inputSystem.IsOnPanel(position) ? Aim{} : Pick(position);
    _interactiveObject = aim.IsInReach() ? aim.object : nullptr;
    _seenAtPress = aim.object;
}

void InteractiveSystem::HandleEndInteraction(Engine::Vec2 position)
{
    const Aim aim = AimAt(position);
    if (!Engine::Device::IsMobile()) {
        if (aim.IsInReach())
            aim.object->Interact();
        return;
    }
    // A finger must come down and lift off on the same thing; one that slid onto it was turning the view.
    if (!aim.object || aim.object != _seenAtPress)
        return;
    if (!aim.IsInReach())
        OnOutOfReach(position);
    else if (aim.object == _interactiveObject)
        aim.object->Interact();
}

bool InteractiveSystem::IsUsableInAim() const
{
    return Target(Engine::Vec2(_inputSystem.PointerPosition())) != nullptr;
}

IInteractiveObject* InteractiveSystem::Target(Engine::Vec2 position) const
{
    const Aim aim = AimAt(position);
    return aim.IsInReach() ? aim.object : nullptr;
}

InteractiveSystem::Aim InteractiveSystem::AimAt(Engine::Vec2 position) const
{
    if (!_isActive || _suspensions.Any() || _inputSystem.IsOnPanel(position))
        return {};
    const bool aimsWithPointer = Engine::Device::IsMobile() || _cursorState;
    const Aim aim = Pick(aimsWithPointer ? position : Engine::Screen::Size() * 0.5f);
    return aim.object && IsEligible(*aim.object) ? aim : Aim{};
}

InteractiveSystem::Aim InteractiveSystem::Pick(Engine::Vec2 position) const
{
    // One ray for both questions: the first hit within reach is the first hit of the longer ray too.
    const auto hit =
        Engine::PhysicsWorld::Current().CastRay(_mainCamera.Camera().ScreenPointToRay(position), SightDistance);
    if (!hit)
        return {};
    return {hit->collider->Object().GetInParents<IInteractiveObject>(), hit->distance};
}

bool InteractiveSystem::IsEligible(const IInteractiveObject& object) const
{
    const auto isIn = [&](const auto& set) { return std::find(set.begin(), set.end(), &object) != set.end(); };
    return object.IsActive() && (isIn(_currentObjects) || isIn(_dynamicObjects));
}

} // namespace CodeBase::Interactive
