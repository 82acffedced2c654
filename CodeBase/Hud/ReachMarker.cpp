/*
 * Places a mark at a tapped pixel and hides it again when a short countdown ends.
 */
#include "CodeBase/Hud/ReachMarker.h"

#include "Engine/UI/UiRect.h"

namespace CodeBase::Hud {
namespace {

/// Long enough to read the two words by.
constexpr float SecondsShown = 1.2f;

} // namespace

void ReachMarker::ShowAt(Engine::Vec2 screenPosition)
{
    // The tap is converted into the parent's local space, so the parent must carry a UiRect.
    const Engine::UiRect& area = *Object().Parent()->Get<Engine::UiRect>();
    Object().Get<Engine::UiRect>()->SetAnchoredPosition(area.ScreenToLocal(screenPosition));
    // Without this, a tap 1 second after the first would lose its mark 0.2 seconds later, to the
    // first countdown.
    StopRoutines();
    Object().SetActive(true);
    HideLater();
}

Engine::Routine ReachMarker::HideLater()
{
    co_await Engine::Seconds(SecondsShown);
    Hide();
}

} // namespace CodeBase::Hud
