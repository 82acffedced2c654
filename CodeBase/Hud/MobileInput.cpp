/*
 * Shows either the touch controls or the crosshair, depending on the device, from two flags:
 * whether the controls are wanted and whether they are locked. The methods that change a flag
 * store it and call Refresh, which works out the visibility anew.
 */
#include "CodeBase/Hud/MobileInput.h"

#include "Engine/Platform/Device.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UiImage.h"
#include "Engine/UI/UiRect.h"

namespace CodeBase::Hud {

void MobileInput::Describe(Engine::Fields& fields)
{
    fields.Required("deadZone", deadZone)
        .Optional("pauseButton", pauseButton)
        .Required("crosshair", crosshair)
        .Optional("crosshairReadyColor", crosshairReadyColor);
}

void MobileInput::OnCreate()
{
    _crosshairImage = crosshair->Get<Engine::UiImage>();
    // Keeps the template's colour, so that SetCrosshairReady(false) can put it back after a tint.
    // A crosshair without an image is never tinted.
    if (_crosshairImage)
        _crosshairColor = _crosshairImage->Color();
}

void MobileInput::SetCrosshairReady(bool ready)
{
    if (_crosshairImage)
        _crosshairImage->SetColor(ready ? crosshairReadyColor : _crosshairColor);
}

bool MobileInput::IsCrosshairShown() const
{
    return crosshair->IsActiveInHierarchy();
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
    // Enabling under a lock only records the wish: after SetLock(true), Enable(), SetLock(false),
    // the controls appear at the last step.
    const bool shown = _isWanted && !_lockState;
    Object().SetActive(shown && Engine::Device::IsMobile());
    crosshair->SetActive(shown && !Engine::Device::IsMobile());
}

} // namespace CodeBase::Hud
