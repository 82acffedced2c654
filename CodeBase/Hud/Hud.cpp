/*
 * Binds the panels of the HUD template to their fields, then puts some of them in their starting
 * state when the object is created.
 */
#include "CodeBase/Hud/Hud.h"

#include "Engine/Platform/Device.h"

namespace CodeBase::Hud {

void Hud::Describe(Engine::Fields& fields)
{
    fields.Required("mobileInput", mobileInput)
        .Required("dialogueMessageView", dialogueMessageView)
        .Required("messageView", messageView)
        .Required("hintView", hintView)
        .Required("winnerView", winnerView)
        .Required("collectiblesNotificationView", collectiblesNotificationView)
        .Required("_joystick", _joystick)
        .Required("additionalLifeView", additionalLifeView)
        .Required("reachMarker", reachMarker)
        .Optional("keyLabels", keyLabels);
}

void Hud::OnCreate()
{
    // The reach marker is not hidden here, since it hides itself in its own OnCreate.
    dialogueMessageView->Hide();
    messageView->Hide();
    winnerView->Hide();
    // The list is optional, so without labels this loop does nothing.
    for (const auto& label : keyLabels)
        label->SetActive(!Engine::Device::IsMobile());
}

} // namespace CodeBase::Hud
