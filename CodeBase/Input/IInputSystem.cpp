/*
 * Holds two input rules shared by every implementation: how much a look vector turns over a frame,
 * and whether a tap belongs to a panel.
 */
#include "CodeBase/Input/IInputSystem.h"

#include "Engine/Core/Clock.h"
#include "Engine/Platform/Cursor.h"
#include "Engine/Platform/Device.h"
#include "Engine/UI/UiSystem.h"

namespace CodeBase::Input {

Engine::Vec2 IInputSystem::LookOverFrame(float deltaTime) const
{
    const bool isTimeRunning = deltaTime > 0;
    // With deltaTime at 0, travel takes the deltaTime branch as well, so the turn comes out as
    // zero.
    return LookVector() * (IsLookTravel() && isTimeRunning ? Engine::Time::FrameSeconds : deltaTime);
}

bool IInputSystem::IsOnPanel(Engine::Vec2 position) const
{
    const bool pointerIsFree = Engine::Device::IsMobile() || !Engine::Cursor::IsLocked();
    return pointerIsFree && Engine::UiSystem::Current().Screens().ObjectAt(position);
}

} // namespace CodeBase::Input
