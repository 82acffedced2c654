#pragma once

#include "CodeBase/Interactive/InteractiveObject.h"
#include "CodeBase/Messages/MessageSender.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Localization/LocalizedString.h"

namespace CodeBase::Gameplay::Interactive::Components {

/// Says a line and plays a sound when an object is tried while it is closed.
class ClosedObjectMessage : public Engine::Component {
public:
    void SetMessageKey(std::string tableKey, std::string key);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void Tried();

    Engine::Ref<CodeBase::Interactive::InteractiveObject> interactiveObject;
    Engine::Ref<Messages::MessageSender> messageSender;
    Engine::LocalizedString message;
    Engine::AssetPtr<Engine::AudioClip> closedSound;
    Engine::Ref<Engine::AudioSource> audioSource;
};

} // namespace CodeBase::Gameplay::Interactive::Components
