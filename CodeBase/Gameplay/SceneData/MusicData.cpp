/*
 * Requires both audio sources but leaves the clips optional; MusicService works through the
 * sources and does not read the clips.
 */
#include "CodeBase/Gameplay/SceneData/MusicData.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"

namespace CodeBase::Gameplay::SceneData {

void MusicData::Describe(Engine::Fields& fields)
{
    fields.Optional("musicClip", musicClip)
        .Optional("pursuitClip", pursuitClip)
        .Required("audioSource", audioSource)
        .Required("pursuitSource", pursuitSource);
}

} // namespace CodeBase::Gameplay::SceneData
