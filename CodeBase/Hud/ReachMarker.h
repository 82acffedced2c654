#pragma once

#include "Engine/Scene/Component.h"

namespace CodeBase::Hud {

/// Marks for a moment the place of a tap on something that could be used from nearer, with words that say so.
class ReachMarker : public Engine::Component {
public:
    /// At that pixel, from the bottom left. A second tap moves the mark and starts its time anew.
    void ShowAt(Engine::Vec2 screenPosition);
    void Hide() { Object().SetActive(false); }

private:
    void OnCreate() override { Hide(); }
    Engine::Routine HideLater();
};

} // namespace CodeBase::Hud
