/*
 * Collects the message senders of the scene and registers them together with the MessageSystem
 * that serves them.
 */
#include "CodeBase/Messages/MessagesRegistrar.h"

#include "CodeBase/Messages/MessageSystem.h"

namespace CodeBase::Messages {

void MessagesRegistrar::Describe(Engine::Fields& fields)
{
    fields.Optional("messageSenders", messageSenders, Engine::AllInScene);
}

void MessagesRegistrar::Register(Engine::ContainerBuilder& builder)
{
    // MessageSystem's constructor takes this list, so the container must know it to build the
    // system.
    builder.RegisterList(messageSenders);
    builder.Register<MessageSystem>().As<Utility::IConstructed>();
}

} // namespace CodeBase::Messages
