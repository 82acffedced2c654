/*
 * Holds the panels of one HUD template and hands them out as plain references. Describe ties each
 * field to its name in the template, OnCreate sets what shows at first, and the getters only
 * dereference. HudProxy loads this object and forwards to it.
 */
#pragma once

#include "CodeBase/Hud/CollectiblesNotificationView.h"
#include "CodeBase/Hud/IHud.h"
#include "CodeBase/Hud/ReachMarker.h"
#include "CodeBase/Player/UI/UIVirtualJoystick.h"

namespace CodeBase::Hud {

/// The root of the HUD's template.
class Hud : public Engine::Component, public IHud {
public:
    // The word `class` is needed in the return type, because inside this class the method's name
    // hides the type of the same name.
    class MobileInput& MobileInput() const override { return *mobileInput; }
    class MessageView& DialogueMessageView() const override { return *dialogueMessageView; }
    // Not part of IHud, so callers reach it through Hud or HudProxy and not through the interface.
    class MessageView& MessageView() const { return *messageView; }
    class HintView& HintView() const override { return *hintView; }
    class WinnerView& WinnerView() const override { return *winnerView; }
    class AdditionalLifeView& AdditionalLifeView() const override { return *additionalLifeView; }
    class CollectiblesNotificationView& CollectiblesNotificationView() const { return *collectiblesNotificationView; }
    Player::UI::UIVirtualJoystick& VirtualJoystick() const { return *_joystick; }
    class ReachMarker& ReachMarker() const { return *reachMarker; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    // The getters dereference these without a check, so they rely on Describe having bound them as
    // required fields.
    Engine::Ref<class MobileInput> mobileInput;
    Engine::Ref<class MessageView> dialogueMessageView;
    Engine::Ref<class MessageView> messageView;
    Engine::Ref<class HintView> hintView;
    Engine::Ref<class WinnerView> winnerView;
    Engine::Ref<class CollectiblesNotificationView> collectiblesNotificationView;
    Engine::Ref<Player::UI::UIVirtualJoystick> _joystick;
    Engine::Ref<class AdditionalLifeView> additionalLifeView;
    Engine::Ref<class ReachMarker> reachMarker;
    /// What names a key, and so means nothing on a phone.
    std::vector<Engine::Ref<Engine::SceneObject>> keyLabels;
};

} // namespace CodeBase::Hud
