/*
 * Listens to one interactive object from OnCreate on and passes the current message to the sender.
 */
#pragma once

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Messages/MessageSender.h"
#include "Engine/Localization/LocalizedString.h"

namespace CodeBase::Gameplay::Interactive::Components {

/// Says a line when an object is used.
class InteractiveObjectMessage : public Engine::Component {
public:
    // Can be called before or after OnCreate, since the subscription doesn't depend on the
    // message.
    void SetMessageKey(std::string tableKey, std::string key);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Interacted();

    Engine::Ref<CodeBase::Interactive::InteractiveObject> interactiveObject;
    Engine::Ref<Messages::MessageSender> messageSender;
    Engine::LocalizedString message;
};

} // namespace CodeBase::Gameplay::Interactive::Components
