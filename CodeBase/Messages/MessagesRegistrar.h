#pragma once

#include "CodeBase/Messages/MessageSender.h"
#include "CodeBase/Utility/Registration/Registrar.h"

namespace CodeBase::Messages {

/// Adds the scene's speakers and the service that makes them heard.
class MessagesRegistrar : public Utility::Registrar {
public:
    void Register(Engine::ContainerBuilder& builder) override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::RefList<MessageSender> messageSenders;
};

} // namespace CodeBase::Messages
