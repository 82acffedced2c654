/*
 * Enrols the listener with the current `AudioSystem` for as long as it is switched on.
 */
#include "Engine/Audio/AudioListener.h"

#include "Engine/Audio/AudioSystem.h"

namespace Engine {

void AudioListener::OnSwitchedOn()
{
    AudioSystem::Current().AddListener(*this);
}

void AudioListener::OnSwitchedOff()
{
    AudioSystem::Current().RemoveListener(*this);
}

} // namespace Engine
