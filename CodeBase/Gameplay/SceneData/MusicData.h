#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace CodeBase::Gameplay::SceneData {

/// A scene's two tunes. The sources play their own clips: the ambient one from the start, the other one not at all.
struct MusicData {
    Engine::AssetRef<Engine::AudioClip> musicClip;
    Engine::AssetRef<Engine::AudioClip> pursuitClip;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::AudioSource> pursuitSource;

    void Describe(Engine::Fields& fields);
};

} // namespace CodeBase::Gameplay::SceneData
