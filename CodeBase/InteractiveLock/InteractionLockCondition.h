#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/DesignerEvent.h"

namespace CodeBase::InteractiveLock {

/// One of the things that an `InteractionLock` waits for.
class InteractionLockCondition : public Engine::Component {
public:
    Engine::Event<InteractionLockCondition&> OnStateChanged;

    /// Not met yet.
    bool IsLocked() const { return _isLocked; }
    bool IsActivated() const { return _isActivated; }
    /// Runs the condition's completion, once.
    void Activate();

    /// What is said while this condition keeps the object closed.
    virtual const Engine::LocalizedString& Message() const = 0;

protected:
    /// A subclass with fields of its own calls this as well.
    void Describe(Engine::Fields& fields) override;
    void StateChanged(bool isLocked);

private:
    virtual void OnDoActions() = 0;

    Engine::DesignerEvent completeActions;
    bool _isLocked = true;
    bool _isActivated = false;
};

} // namespace CodeBase::InteractiveLock
