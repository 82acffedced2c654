#pragma once

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/InteractiveLock/InteractionLockCondition.h"
#include "CodeBase/Messages/MessageSender.h"

namespace CodeBase::InteractiveLock {

/// Keeps an object, which is authored closed, that way until all conditions are met, and has a speaker say why.
class InteractionLock : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    void TryInteraction();
    void StateChanged();
    void Interacted();
    bool IsLocked() const;

    /// In the order in which their messages are said.
    std::vector<Engine::Ref<InteractionLockCondition>> conditions;
    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    Engine::Ref<Messages::MessageSender> messageSender;
};

} // namespace CodeBase::InteractiveLock
