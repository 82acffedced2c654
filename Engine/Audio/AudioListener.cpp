#include "Engine/Audio/AudioListener.h"

#include "Engine/Audio/AudioSystem.h"

namespace Engine {

void AudioListener::OnEnable()
{
    AudioSystem::Current().AddListener(*this);
}

void AudioListener::OnDisable()
{
    AudioSystem::Current().RemoveListener(*this);
}

} // namespace Engine
