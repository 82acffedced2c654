#include "CodeBase/Hud/ReachMarker.h"

#include "Engine/UI/UiRect.h"

namespace CodeBase::Hud {

void ReachMarker::Describe(Engine::Fields& fields)
{
    fields.Ranged("duration", duration, 0.1f, 10);
}

void ReachMarker::ShowAt(Engine::Vec2 screenPosition)
{
    const Engine::UiRect& area = *Object().Parent()->Get<Engine::UiRect>();
    Object().Get<Engine::UiRect>()->SetAnchoredPosition(area.ScreenToLocal(screenPosition));
    StopRoutines();
    Object().SetActive(true);
    HideAfter(duration);
}

Engine::Routine ReachMarker::HideAfter(float seconds)
{
    co_await Engine::Seconds(seconds);
    Hide();
}

} // namespace CodeBase::Hud
