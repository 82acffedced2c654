/*
 * Runs a board of wires from the first interaction to success or failure. An interaction only
 * raises OnStart; the board accepts drawing after Activate is called. A wire's start event then
 * begins a per-frame loop that casts the pointer onto the board, and the interact event ends it.
 * When the last wire is completed, all electrons run at once: each arrival is counted, and one
 * collision resets the whole board. Initialize must come first, as it supplies the camera and
 * input and makes the subscriptions.
 */
#include "CodeBase/WireDrawing/WireDrawingComponent.h"

#include "CodeBase/Input/IInputSystem.h"
#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Player/IMainCamera.h"
#include "CodeBase/WireDrawing/Wire.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"

#include <algorithm>

namespace CodeBase::WireDrawing {
namespace {

constexpr std::string_view SurfaceLayer = "Interactable";
constexpr float Reach = 5;
// Must stay above zero, because each wire divides its path length by this time.
constexpr float ShortestRun = 0.01f;
constexpr float LongestRun = 600;

} // namespace

void WireDrawingComponent::Initialize(Player::IMainCamera& mainCamera, Input::IInputSystem& inputSystem)
{
    _mainCameraHandler = &mainCamera;
    _inputSystem = &inputSystem;
    _mask = Engine::LayerMask::Named(SurfaceLayer);
    interactiveObject->OnInteracted.Subscribe(this, &WireDrawingComponent::Interacted);
    inputSystem.OnInteractPerformed.Subscribe(this, &WireDrawingComponent::EndDrawing);
    for (const auto& wire : wires) {
        wire->OnWireDrawingStarted.Subscribe(this, &WireDrawingComponent::StartDrawing);
        wire->OnFailed.Subscribe(this, &WireDrawingComponent::Failed);
        wire->OnSuccess.Subscribe(this, &WireDrawingComponent::WireSuccess);
    }
}

void WireDrawingComponent::Activate()
{
    _isActive = true;
    virtualCamera->SetEnabled(true);
}

void WireDrawingComponent::Deactivate()
{
    if (!_isActive)
        return;
    // Clears the wires but not _isCompleted, so a solved board cannot be started again. The test
    // above keeps a call on an inactive board from wiping anything.
    Reset();
    virtualCamera->SetEnabled(false);
    _isActive = false;
}

void WireDrawingComponent::Reset()
{
    StopDrawing();
    for (const auto& wire : wires)
        wire->Reset();
    _successWireCount = 0;
}

void WireDrawingComponent::Complete()
{
    // Data can call this as well as the last arriving wire. The flag is set before the events, so
    // a listener that calls back in returns at once.
    if (std::exchange(_isCompleted, true))
        return;
    OnSuccess(*this);
    OnEnd(*this);
    Object().SetActive(false);
    successEvent();
}

Engine::Quat WireDrawingComponent::VCamRotation() const
{
    return virtualCamera->Object().Rotation();
}

void WireDrawingComponent::Describe(Engine::Fields& fields)
{
    fields.Required("interactiveObject", interactiveObject, Engine::Sibling)
        .Required("virtualCamera", virtualCamera)
        .Required("targetRenderer", targetRenderer)
        .NotEmpty("wires", wires)
        .Ranged("moveTime", moveTime, ShortestRun, LongestRun)
        .Optional("successEvent", successEvent)
        .Optional("failedEvent", failedEvent)
        .Callable("Complete", this, &WireDrawingComponent::Complete)
        .Rule("targetRenderer", "must lie on the layer Interactable",
              [this] { return targetRenderer->Object().Layer() == Engine::LayerIndex(SurfaceLayer); });
}

void WireDrawingComponent::Interacted()
{
    // The completed flag is needed besides the wires' state, since data can complete a board whose
    // wires were not drawn.
    if (!_isActive && !_isCompleted && !AllWiresCompleted())
        OnStart(*this);
}

void WireDrawingComponent::StartDrawing(Wire& wire)
{
    if (!_isActive || _isDrawing)
        return;
    _currentWire = wire;
    _isDrawing = true;
    Draw();
}

Engine::Routine WireDrawingComponent::Draw()
{
    while (_isDrawing) {
        const auto hit = CastAt(_inputSystem->PointerPosition());
        // Other objects on the same layer can stop the ray. The path then waits, and goes on in a
        // straight line from its last point once the board is hit again.
        if (hit && &hit->collider->Object() == &targetRenderer->Object())
            _currentWire->DrawWire(hit->point);
        co_await Engine::NextFrame();
    }
}

void WireDrawingComponent::EndDrawing(Engine::Vec2 pointerPosition)
{
    // No wire can be started during a run, so a release then never starts a second one.
    if (!_isDrawing)
        return;

    // A release that hits nothing within reach wipes the wire, just as a release away from its end
    // does.
    if (const auto hit = CastAt(pointerPosition))
        _currentWire->EndDrawing(hit->point);
    else
        _currentWire->ClearPath();
    // Must follow the calls above, which still need _currentWire.
    StopDrawing();

    if (AllWiresCompleted()) {
        for (const auto& wire : wires)
            wire->Execute(moveTime);
    }
}

void WireDrawingComponent::StopDrawing()
{
    _currentWire = nullptr;
    _isDrawing = false;
    // Clearing the flag alone would not do: if a new drawing began before the old loop woke, that
    // loop would see the flag set again and two would run. The electrons' runs belong to the wires
    // and are not stopped here.
    StopRoutines();
}

void WireDrawingComponent::WireSuccess()
{
    // With three wires, the third arrival completes the board. Reset sets the count back to zero,
    // so arrivals from a failed run do not add to the next.
    if (++_successWireCount >= wires.size())
        Complete();
}

void WireDrawingComponent::Failed()
{
    // Comes before the events, so listeners find a cleared board with the other electrons already
    // stopped.
    Reset();
    OnFailed(*this);
    failedEvent();
}

bool WireDrawingComponent::AllWiresCompleted() const
{
    // This would be true for an empty list, which the NotEmpty rule on wires excludes.
    return std::ranges::all_of(wires, [](const auto& wire) { return wire->IsCompleted(); });
}

std::optional<Engine::RayHit> WireDrawingComponent::CastAt(Engine::Vec2 pointerPosition) const
{
    // The ray starts from the main camera and reaches 5 units, so a board farther from it along
    // the ray is not hit.
    const Engine::Ray ray = _mainCameraHandler->Camera().ScreenPointToRay(pointerPosition);
    return Engine::PhysicsWorld::Current().CastRay(ray, Reach, _mask);
}

} // namespace CodeBase::WireDrawing
