/*
 * Declares the panels that both the loaded HUD and its proxy give out, so code written against the
 * interface works with either.
 */
#pragma once

#include "CodeBase/Hud/AdditionalLifeView.h"
#include "CodeBase/Hud/HintView.h"
#include "CodeBase/Hud/MessageView.h"
#include "CodeBase/Hud/MobileInput.h"
#include "CodeBase/Hud/WinnerView.h"

namespace CodeBase::Hud {

/// The HUD's panels.
class IHud {
public:
    virtual ~IHud() = default;

    // Returned by reference, so a caller gets no null to tell it that the HUD is not loaded yet.
    virtual class MobileInput& MobileInput() const = 0;
    virtual class MessageView& DialogueMessageView() const = 0;
    virtual class HintView& HintView() const = 0;
    virtual class WinnerView& WinnerView() const = 0;
    virtual class AdditionalLifeView& AdditionalLifeView() const = 0;
};

} // namespace CodeBase::Hud
