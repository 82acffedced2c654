#include "CodeBase/StopTheBarMiniGame/UI/StopTheBarMiniGameView.h"

#include "Engine/UI/UiRect.h"

namespace CodeBase::StopTheBarMiniGame::UI {
namespace {

constexpr float ZoneHeight = 50;

} // namespace

void StopTheBarMiniGameView::Construct(float zonePos, float zoneSize)
{
    SetBarValue(0);
    const float zoneWidth = TrackWidth() * zoneSize;
    const float leeway = (TrackWidth() - zoneWidth) / 2;
    zone->SetAnchoredPosition({Engine::Lerp(-leeway, leeway, zonePos), 0});
    zone->SetSizeDelta({zoneWidth, ZoneHeight});
}

void StopTheBarMiniGameView::Describe(Engine::Fields& fields)
{
    BarView::Describe(fields);
    fields.Required("zone", zone);
}

} // namespace CodeBase::StopTheBarMiniGame::UI
