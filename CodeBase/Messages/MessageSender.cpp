/*
 * Gives a speaker its voice and mouth movement, while leaving the decision on what to play to
 * whoever hears OnSendMessage. SaySinglePhrase raises that event with the sender itself, and the
 * listener calls back into PlayAudioClip and PlayLipSyncClip. Audio source and animator are both
 * optional, so a sender lacking one skips that part of the line.
 */
#include "CodeBase/Messages/MessageSender.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"

namespace CodeBase::Messages {

void MessageSender::Describe(Engine::Fields& fields)
{
    fields.Optional("audioSource", audioSource)
        .Optional("animator", animator)
        .Optional("isDialogue", isDialogue)
        .Optional("needFindPlayerAudio", needFindPlayerAudio)
        .Optional("speaker", speaker)
        .Callable("SaySinglePhrase", this, &MessageSender::SaySinglePhrase)
        .Callable("StopAudio", this, &MessageSender::StopAudio);
}

void MessageSender::OnCreate()
{
    // No animator means no graph, which is why the lip sync methods test the graph before using
    // it.
    if (animator)
        _playableGraph.emplace(animator);
}

void MessageSender::OnDestroy()
{
    _playableGraph.reset();
}

void MessageSender::SaySinglePhrase(const Engine::LocalizedString& phrase)
{
    OnSendMessage(*this, phrase, isDialogue);
}

void MessageSender::PlayAudioClip(const Engine::AssetPtr<Engine::AudioClip>& clip)
{
    // A null clip leaves the voice that is already playing untouched.
    if (!audioSource || !clip)
        return;
    audioSource->Stop();
    _lastClipDuration = clip->Length();
    audioSource->PlayOneShot(clip);
}

void MessageSender::StopAudio()
{
    if (audioSource)
        audioSource->Stop();
}

float MessageSender::AudioDuration() const
{
    // The stored length outlives its clip, so IsPlaying decides whether it still counts. One
    // second into a 3-second clip the result is 3; after StopAudio it is 0.
    return audioSource && audioSource->IsPlaying() ? _lastClipDuration : 0;
}

void MessageSender::PlayLipSyncClip(Engine::AssetPtr<Engine::AnimationClip> clip)
{
    if (_playableGraph)
        _playableGraph->Play(std::move(clip));
}

void MessageSender::StopLipSyncClip()
{
    if (_playableGraph)
        _playableGraph->Stop();
}

void MessageSender::SetPlayerAudio(Engine::AudioSource& source)
{
    // Replaces the source named in the data, if there was one.
    audioSource = source;
}

} // namespace CodeBase::Messages
