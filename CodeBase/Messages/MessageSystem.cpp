/*
 * Listens to the senders and plays out what they say. Construct subscribes to each sender in the
 * list and lends the player's audio source to those that ask for it. After that, a phrase runs
 * through SendMessage, which looks up its clips, starts the voice, shows the text and moves the
 * mouth.
 */
#include "CodeBase/Messages/MessageSystem.h"

#include "CodeBase/Hud/HudProxy.h"
#include "CodeBase/Messages/SpokenLine.h"
#include "CodeBase/Player/Components/PlayerCharacter.h"
#include "CodeBase/Player/IPlayerHandler.h"
#include "Engine/Audio/AudioClip.h"

namespace CodeBase::Messages {
namespace {

// How long the text of a line without a voice clip is shown.
constexpr float SilentLineSeconds = 2;

} // namespace

MessageSystem::MessageSystem(Hud::HudProxy& hudProxy, const Engine::RefList<MessageSender>& senders,
                             Player::IPlayerHandler& playerHandler)
    : _hudProxy(hudProxy), _senders(senders), _playerHandler(playerHandler)
{
}

void MessageSystem::Construct()
{
    // Covers the senders in the list at this moment; one added later would not be heard. The
    // player character is needed here only if some sender asks for the player's audio.
    for (const auto& sender : _senders) {
        sender->OnSendMessage.Subscribe(this, &MessageSystem::SendMessage);
        if (sender->NeedFindPlayerAudio())
            sender->SetPlayerAudio(_playerHandler.PlayerCharacter().MessageSource());
    }
}

void MessageSystem::SendMessage(MessageSender& sender, const Engine::LocalizedString& phrase, bool isDialogue)
{
    if (phrase.IsEmpty())
        return;

    const auto voice = VoiceOf(phrase);
    if (voice)
        sender.PlayAudioClip(voice);

    Hud::MessageView& view = isDialogue ? _hudProxy.DialogueMessageView() : _hudProxy.MessageView();
    // The text lasts as long as the voice: a 3.5-second clip shows it for 3.5 seconds, a line
    // without a clip for 2.
    view.ShowMessage(phrase.Text(), voice ? voice->Length() : SilentLineSeconds, sender.Speaker().Text());

    // Looked up apart from the voice, so a line can have either clip without the other.
    if (const auto lipSync = LipSyncOf(phrase))
        sender.PlayLipSyncClip(lipSync);
}

} // namespace CodeBase::Messages
