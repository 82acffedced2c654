#pragma once

#include "CodeBase/Interactive/IInteractiveSystem.h"
#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Utility/Holds.h"
#include "CodeBase/Utility/Interfaces/IConstructed.h"
#include "Engine/Injection/Container.h"
#include "Engine/Rendering/DistanceBands.h"

#include <optional>

namespace CodeBase::Input {
class IInputSystem;
}

namespace CodeBase::Player {
class IMainCamera;
}

namespace CodeBase::Interactive {

/// Uses the object that a short ray from the camera hits when a tap or click is released.
class InteractiveSystem : public Engine::Owner, public Utility::IConstructed, public IInteractiveSystem {
public:
    InteractiveSystem(Input::IInputSystem& inputSystem, Player::IMainCamera& mainCamera,
                      const Engine::RefList<InteractiveObject>& interactiveObjects);

    void Construct() override;
    void Dispose() { _distanceBands.reset(); }

    void SetActive(bool state) override;
    void AddDynamicObject(IInteractiveObject& object) override;
    void SetCursorState(bool state) override { _cursorState = state; }
    void Suspend(const Engine::Owner& holder) override { _suspensions.Add(holder); }
    void Resume(const Engine::Owner& holder) override { _suspensions.Remove(holder); }
    bool IsUsableInAim() const override;

private:
    /// What a ray through a point of the screen hits first, if that is something to use, however far.
    struct Aim {
        IInteractiveObject* object = nullptr;
        float distance = 0;

        bool IsInReach() const;
    };

    void StateChanged(Engine::DistanceBands::Change change);
    void HandleStartInteraction(Engine::Vec2 position);
    void HandleEndInteraction(Engine::Vec2 position);
    /// What a release at that position would use, the finger's press aside.
    IInteractiveObject* Target(Engine::Vec2 position) const;
    /// What a release there aims at, if interaction is on and no panel takes it.
    Aim AimAt(Engine::Vec2 position) const;
    Aim Pick(Engine::Vec2 position) const;
    bool IsEligible(const IInteractiveObject& object) const;

    Input::IInputSystem& _inputSystem;
    Player::IMainCamera& _mainCamera;
    const Engine::RefList<InteractiveObject>& _interactiveObjects;
    std::optional<Engine::DistanceBands> _distanceBands;
    /// Those whose sphere the camera is in.
    Engine::RefList<IInteractiveObject> _currentObjects;
    Engine::RefList<IInteractiveObject> _dynamicObjects;
    /// What the finger came down on, within reach.
    Engine::Ref<IInteractiveObject> _interactiveObject;
    /// The same however far, so that a tap beyond reach can be told from a swipe that ends on something.
    Engine::Ref<IInteractiveObject> _seenAtPress;
    Utility::Holds _suspensions;
    bool _isActive = true;
    bool _cursorState = false;
};

} // namespace CodeBase::Interactive
