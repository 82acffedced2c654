/*
 * Holds an on/off state with up to two objects that show it.
 */
#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

/// A switch that each click flips.
class Toggle : public Widget {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

private:
    void Describe(Fields& fields) override;
    // Makes both objects match the loaded state without an event.
    void OnCreate() override { SetOnWithoutNotify(isOn); }
    void Use() override { SetOn(!isOn); }

    bool isOn = false;
    Ref<SceneObject> shownWhenOn;
    Ref<SceneObject> shownWhenOff;
};

} // namespace Engine
