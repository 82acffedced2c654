/*
 * Translates parameter names into mixer groups; the levels live in the current `AudioSystem`, so
 * two names for one group share a level.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Audio/AudioSystem.h"

namespace Engine {

bool AudioMixer::SetParameter(std::string_view name, float decibels) const
{
    const auto parameter = parameters.find(name);
    if (parameter == parameters.end())
        return false;
    // The level is clamped there, so `Parameter` can return another number: 30 comes back as 20.
    AudioSystem::Current().SetDecibels(parameter->second, decibels);
    return true;
}

std::optional<float> AudioMixer::Parameter(std::string_view name) const
{
    const auto parameter = parameters.find(name);
    if (parameter == parameters.end())
        return std::nullopt;
    return AudioSystem::Current().Decibels(parameter->second);
}

void AudioMixer::Describe(Fields& fields)
{
    fields.Required("parameters", parameters);
}

} // namespace Engine
