#pragma once

#include "CodeBase/LockInteractive/LockComponent.h"
#include "CodeBase/Messages/MessageSender.h"
#include "Engine/Localization/LocalizedString.h"

namespace CodeBase::Gameplay::Interactive::Components {

/// Comments on a code lock: the first time it is given up, and whenever it is solved.
class LockMessage : public Engine::Component {
private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Disabled();
    void Completed();

    Engine::Ref<LockInteractive::LockComponent> lockComponent;
    Engine::Ref<Messages::MessageSender> messageSender;
    std::vector<Engine::LocalizedString> disableMessages;
    Engine::LocalizedString completeMessage;
    bool _needSayPhrase = true;
};

} // namespace CodeBase::Gameplay::Interactive::Components
