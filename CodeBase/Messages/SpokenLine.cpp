/*
 * Finds the voice and lip sync clips of a phrase by building asset table names from the name of
 * its string table.
 */
#include "CodeBase/Messages/SpokenLine.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Localization/LocalizedAsset.h"
#include "Engine/Localization/LocalizedString.h"

namespace CodeBase::Messages {

Engine::AssetPtr<Engine::AudioClip> VoiceOf(const Engine::LocalizedString& phrase)
{
    // A phrase with key "hello" in table "Guard" is looked up as "hello" in "GuardAudio". Renaming
    // a string table therefore means renaming its asset tables too.
    return Engine::LocalizedAsset<Engine::AudioClip>(phrase.Table() + "Audio", phrase.Key()).Load();
}

Engine::AssetPtr<Engine::AnimationClip> LipSyncOf(const Engine::LocalizedString& phrase)
{
    return Engine::LocalizedAsset<Engine::AnimationClip>(phrase.Table() + "Animation", phrase.Key()).Load();
}

} // namespace CodeBase::Messages
