#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace CodeBase::Interactive {

class IInteractiveObject;

/// Decides which object a tap or click uses.
class IInteractiveSystem {
public:
    virtual ~IInteractiveSystem() = default;

    /// A tap on a phone lifted off something that it would have used from nearer, with the finger's position.
    Engine::Event<Engine::Vec2> OnOutOfReach;

    /// Switches all interaction on or off. The last call wins.
    virtual void SetActive(bool state) = 0;
    /// Makes an object eligible wherever the player stands.
    virtual void AddDynamicObject(IInteractiveObject& object) = 0;
    /// While set, a desktop click aims with the pointer instead of the screen's centre.
    virtual void SetCursorState(bool state) = 0;

    /// Keeps interaction off for something that lies over the activities, whatever they switch in the meantime.
    virtual void Suspend(const Engine::Owner& holder) = 0;
    virtual void Resume(const Engine::Owner& holder) = 0;

    /// Whether a click released now would use something, so that the crosshair can say so beforehand.
    virtual bool IsUsableInAim() const = 0;
};

} // namespace CodeBase::Interactive
