#include "CodeBase/Hud/MobileInput.h"

#include "Engine/Platform/Device.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UiRect.h"

namespace CodeBase::Hud {

void MobileInput::Describe(Engine::Fields& fields)
{
    fields.Required("deadZone", deadZone).Optional("pauseButton", pauseButton).Required("crosshair", crosshair);
}

void MobileInput::Enable()
{
    _isWanted = true;
    Refresh();
}

void MobileInput::Disable()
{
    _isWanted = false;
    Refresh();
}

void MobileInput::SetLock(bool locked)
{
    _lockState = locked;
    Refresh();
}

void MobileInput::Refresh()
{
    const bool shown = _isWanted && !_lockState;
    Object().SetActive(shown && Engine::Device::IsMobile());
    crosshair->SetActive(shown && !Engine::Device::IsMobile());
}

} // namespace CodeBase::Hud
