/*
 * Moves a focus among the widgets in reach and turns Submit into a click on the focused one.
 * `Update` works out the step, lets `Refocus` choose among the navigable widgets of the screens,
 * and only then clicks, nudges or moves. `_history` decides where the focus returns to, and
 * `_isSteering` tells whether keys have taken over from the pointer.
 */
#include "Engine/UI/FocusNavigator.h"

#include "Engine/Core/Clock.h"
#include "Engine/Input/MenuActions.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/PointerDispatch.h"
#include "Engine/UI/ScreenStack.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UiNode.h"
#include "Engine/UI/Widget.h"

namespace Engine {
namespace {

constexpr double RepeatDelay = 0.4;
constexpr double RepeatInterval = 0.12;
/// Makes the next widget in line win over a nearer one off to the side.
constexpr float SidewaysCost = 3;

Rect ScreenRectOf(const Widget& widget)
{
    return UiNode::Of(widget.Object()).ScreenRect();
}

/// Infinite unless `to` lies in that direction.
float CostOfMove(const Rect& from, const Rect& to, Vec2 direction)
{
    // The empty space between the two on each axis, 0 where they overlap.
    const Vec2 gap = glm::max(glm::max(from.min - to.max, to.min - from.max), 0.0f);
    const Vec2 along = glm::abs(direction);
    const float ahead = glm::dot(to.Center() - from.Center(), direction);
    if (ahead <= 0 || glm::dot(gap, along) <= 0)
        return Infinity;
    // Moving right, a widget 100 ahead in line costs 100, while one 60 ahead with a sideways gap
    // of 20 costs 60 + 20 * 3 = 120.
    return ahead + glm::dot(gap, 1.0f - along) * SidewaysCost;
}

} // namespace

void FocusNavigator::Update(const MenuActions& actions)
{
    const Vec2 step = StepOf(actions);
    const bool isUsed = step != Vec2(0) || actions.Submitted();
    const std::uint64_t version = World::Current().TreeVersion();
    const bool treeChanged = std::exchange(_treeVersion, version) != version;
    // While steering, a changed tree gets past this without any input, so that the focus can leave
    // a widget that is no longer in reach.
    if (!isUsed && !(_isSteering && treeChanged))
        return;

    _isSteering = true;
    const Ref<Widget> shown = _focused;
    Refocus();
    // A key acts only on a widget that the player has seen focused.
    if (!_focused || _focused != shown)
        return;
    if (actions.Submitted()) {
        const PointerEvent click{PointerEvent::Phase::Up, MousePointer, ScreenRectOf(*_focused).Center()};
        Dispatch(_focused->Object(), &IClickListener::OnPointerClick, click);
    } else if (isUsed && !_focused->Nudge(step)) {
        Move(step);
    }
}

void FocusNavigator::Rest()
{
    _isSteering = false;
    _focused = nullptr;
}

void FocusNavigator::Prefer(Widget& widget)
{
    // Moves a known widget to the end instead of listing it twice, and sheds those that are gone.
    std::erase_if(_history, [&](const Ref<Widget>& earlier) { return !earlier || earlier == &widget; });
    _history.emplace_back(widget);
}

const Widget* FocusNavigator::Focused() const
{
    return _focused.Get();
}

Vec2 FocusNavigator::StepOf(const MenuActions& actions)
{
    const bool isNew = actions.Step() != Vec2(0);
    if (!isNew && (actions.Held() == Vec2(0) || !_isSteering || Time::RealNow() < _repeatTime))
        return Vec2(0);
    // A direction held from 0 s steps at 0, at 0.4 and then about every 0.12 s.
    _repeatTime = Time::RealNow() + (isNew ? RepeatDelay : RepeatInterval);
    return isNew ? actions.Step() : actions.Held();
}

void FocusNavigator::Refocus()
{
    _inReach.clear();
    _screens.CollectNavigable(_inReach);
    for (auto earlier = _history.rbegin(); earlier != _history.rend(); ++earlier) {
        // The most recently preferred widget still in reach wins, which is how a closed panel
        // hands the focus back.
        if (std::ranges::count(_inReach, earlier->Get()) > 0)
            return Focus(**earlier);
    }
    _focused = nullptr;
    if (!_inReach.empty())
        Focus(*_inReach.front());
}

void FocusNavigator::Move(Vec2 direction)
{
    if (!_focused)
        return;
    const Rect from = ScreenRectOf(*_focused);
    const auto costOf = [&](const Widget* widget) { return CostOfMove(from, ScreenRectOf(*widget), direction); };
    // `min` needs a range that is not empty; `Refocus` has just filled this one with at least the
    // focused widget, whose own cost is infinite.
    Widget* best = std::ranges::min(_inReach, {}, costOf);
    if (costOf(best) < Infinity)
        Focus(*best);
}

void FocusNavigator::Focus(Widget& widget)
{
    if (_focused == &widget)
        return;
    _focused = widget;
    Prefer(widget);
    if (ScrollView* scrollView = widget.Object().GetInParents<ScrollView>())
        scrollView->Reveal(widget.Object());
}

} // namespace Engine
