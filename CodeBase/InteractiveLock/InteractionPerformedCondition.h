/*
 * Declares a condition that watches one object and reports itself met through the base's
 * `StateChanged`.
 */
#pragma once

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/InteractiveLock/InteractionLockCondition.h"

namespace CodeBase::InteractiveLock {

/// Met once another object has been used.
class InteractionPerformedCondition : public InteractionLockCondition {
public:
    const Engine::LocalizedString& Message() const override { return message; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    // Nothing to add to `completeActions`, which `Activate` runs just before this.
    void OnDoActions() override {}
    void Interacted();

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    Engine::LocalizedString message;
    // Set at the first use, so that `OnStateChanged` is not raised again.
    bool _notificationSent = false;
};

} // namespace CodeBase::InteractiveLock
