#pragma once

#include "Engine/Input/ActionTable.h"

namespace Engine {

/// The "UI" map that menus are steered by in every scene, with keys, a gamepad or a joystick. It goes on working
/// while the game is frozen.
class MenuActions : public Owner {
public:
    MenuActions();

    /// The direction that was newly pushed in this frame, along one axis with up positive; else zero.
    Vec2 Step() const { return IsNow(_stepFrame) ? _step : Vec2(0); }
    /// The direction that is being held, in the same form.
    Vec2 Held() const { return _held; }
    bool Submitted() const { return IsNow(_submitFrame); }
    bool Canceled() const { return IsNow(_cancelFrame); }

private:
    static bool IsNow(std::int64_t frame);
    void Navigate(const InputAction& action);

    ActionTable _table;
    Vec2 _held{};
    Vec2 _step{};
    std::int64_t _stepFrame = -1;
    std::int64_t _submitFrame = -1;
    std::int64_t _cancelFrame = -1;
};

} // namespace Engine
