#include "CodeBase/Input/IInputSystem.h"

#include "Engine/Core/Clock.h"

namespace CodeBase::Input {

Engine::Vec2 IInputSystem::LookOverFrame(float deltaTime) const
{
    const bool isTimeRunning = deltaTime > 0;
    return LookVector() * (IsLookTravel() && isTimeRunning ? Engine::Time::FrameSeconds : deltaTime);
}

} // namespace CodeBase::Input
