/*
 * Bundles what one dialogue in the scene needs, its phrases, voice source and message sender, with
 * the events that tie it to DialogueSystem. It shows nothing itself: StartDialogue only raises an
 * event, which DialogueSystem ignores while another dialogue runs.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class AudioSource;
}
namespace CodeBase::Interactive {
class InteractiveObject;
}
namespace CodeBase::Messages {
class MessageSender;
}

namespace CodeBase::Dialogue {

class DialogueContainer;

/// Starts a dialogue when its object is used.
class DialogueStarter : public Engine::Component {
public:
    Engine::Event<DialogueStarter&> OnStartDialogue;
    /// Only when the dialogue has been heard to its end.
    Engine::Event<DialogueStarter&> OnDialogueEnded;

    void StartDialogue() { OnStartDialogue(*this); }
    void DialogueEnd();

    // Const, so DialogueSystem links a copy of the container, and the asset itself keeps only ids.
    const DialogueContainer& Container() const { return *container; }
    Engine::AudioSource& Source() const { return *audioSource; }
    Messages::MessageSender& MessageSender() const { return *messageSender; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Interactive::InteractiveObject> interactiveObject;
    Engine::AssetPtr<DialogueContainer> container;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Messages::MessageSender> messageSender;
    // Takes effect at the end of the dialogue, not at its start.
    bool canRunOnce = false;
};

} // namespace CodeBase::Dialogue
