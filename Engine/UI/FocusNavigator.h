#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <cstdint>
#include <vector>

namespace Engine {

class MenuActions;
class ScreenStack;
class Widget;

/// Steers panels with keys or a gamepad. Nothing has the focus until one of those is used; from then on it keeps to
/// widgets that the pointer could reach too, so a panel on top takes it and hands it back when it closes.
class FocusNavigator {
public:
    explicit FocusNavigator(const ScreenStack& screens) : _screens(screens) {}

    void Update(const MenuActions& actions);
    /// The pointer has taken over.
    void Rest();
    /// Where the focus goes when it next needs a place, if that widget is then in reach.
    void Prefer(Widget& widget);
    const Widget* Focused() const;

private:
    /// The direction pushed in this frame, or repeated while it is held.
    Vec2 StepOf(const MenuActions& actions);
    void Refocus();
    void Move(Vec2 direction);
    void Focus(Widget& widget);

    const ScreenStack& _screens;
    bool _isSteering = false;
    Ref<Widget> _focused;
    /// The latest last.
    std::vector<Ref<Widget>> _history;
    std::vector<Widget*> _inReach;
    std::uint64_t _treeVersion = 0;
    double _repeatTime = 0;
};

} // namespace Engine
