#pragma once

#include "Engine/Assets/Asset.h"

namespace Engine {
class AnimationClip;
class AudioClip;
class LocalizedString;
} // namespace Engine

// A line's clips stand under its own key in two asset tables named after its string table. Either may be null.
namespace CodeBase::Messages {

Engine::AssetPtr<Engine::AudioClip> VoiceOf(const Engine::LocalizedString& phrase);
Engine::AssetPtr<Engine::AnimationClip> LipSyncOf(const Engine::LocalizedString& phrase);

} // namespace CodeBase::Messages
