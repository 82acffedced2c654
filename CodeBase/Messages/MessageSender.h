#pragma once

#include "Engine/Animation/OverlayGraph.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace CodeBase::Messages {

/// Anything that speaks: an NPC, the player or a talking object.
class MessageSender : public Engine::Component {
public:
    /// The sender, the line, and whether it belongs in the dialogue's subtitle panel.
    Engine::Event<MessageSender&, const Engine::LocalizedString&, bool> OnSendMessage;

    void SaySinglePhrase(const Engine::LocalizedString& phrase);

    /// Cuts off what this sender was saying.
    void PlayAudioClip(const Engine::AssetPtr<Engine::AudioClip>& clip);
    void StopAudio();
    /// The whole length of the voice that is playing, not what is left of it; 0 in silence.
    float AudioDuration() const;

    /// It stays on the animator until the next one or `StopLipSyncClip`.
    void PlayLipSyncClip(Engine::AssetPtr<Engine::AnimationClip> clip);
    void StopLipSyncClip();

    bool NeedFindPlayerAudio() const { return needFindPlayerAudio; }
    /// The name shown above the sender's lines; a sender without one is not named.
    const Engine::LocalizedString& Speaker() const { return speaker; }
    void SetPlayerAudio(Engine::AudioSource& source);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::Animator> animator;
    bool isDialogue = false;
    bool needFindPlayerAudio = false;
    Engine::LocalizedString speaker;
    std::optional<Engine::OverlayGraph> _playableGraph;
    float _lastClipDuration = 0;
};

} // namespace CodeBase::Messages
