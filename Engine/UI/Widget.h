#pragma once

#include "Engine/UI/PointerListeners.h"
#include "Engine/UI/UiElement.h"

namespace Engine {

class AudioClip;

/// Something in a panel that the player operates. It lights up under the mouse, sinks while it is pressed, wears a
/// ring while keys steer it, and is grey when it cannot be used.
class Widget : public UiElement, public IPressListener, public IReleaseListener, public IClickListener {
public:
    /// Also false inside a group that is not.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    bool IsNavigable() const { return navigable && IsRunning() && IsInteractable(); }

    /// A direction key while it has the focus. True if it has used the key itself.
    virtual bool Nudge(Vec2 /*direction*/) { return false; }

protected:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    bool IsPressed() const { return _presses > 0; }

private:
    /// What a click does.
    virtual void Use() {}
    virtual bool SinksWhenPressed() const { return true; }

    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Style(UiNode& node) const override;
    void DrawOver(DrawList& list, const UiNode& node) override;

    bool interactable = true;
    bool navigable = true;
    bool feedback = true;
    AssetPtr<AudioClip> clickSound;
    int _presses = 0;
};

} // namespace Engine
