/*
 * Plays a sound on the bound object's audio source when a clip starts, and stops that source when
 * the clip's behaviour is destroyed.
 */
#include "Engine/Timeline/AudioTrack.h"

#include "Engine/Audio/AudioSource.h"

namespace Engine {
namespace {

class Sounding : public ClipBehaviour {
public:
    Sounding(AudioSource& source, const AssetPtr<AudioClip>& clip) : _source(source) { source.PlayOneShot(clip); }

    ~Sounding() override
    {
        // The source may have been destroyed before the clip ends.
        if (AudioSource* source = _source.Get())
            source->Stop();
    }

private:
    Ref<AudioSource> _source;
};

} // namespace

std::unique_ptr<ClipBehaviour> SoundClip::CreateBehaviour(Director&, SceneObject* bound) const
{
    AudioSource* source = bound ? bound->Get<AudioSource>() : nullptr;
    // Null makes the clip pass without effect.
    return source ? std::make_unique<Sounding>(*source, Load()) : nullptr;
}

bool AudioTrack::Accepts(const SceneObject& bound) const
{
    return bound.Get<AudioSource>() != nullptr;
}

} // namespace Engine
