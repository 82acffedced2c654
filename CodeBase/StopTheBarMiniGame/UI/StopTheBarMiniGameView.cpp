/*
 * Turns a level's two shares into the position and width of its zone.
 */
#include "CodeBase/StopTheBarMiniGame/UI/StopTheBarMiniGameView.h"

#include "Engine/UI/UiRect.h"

namespace CodeBase::StopTheBarMiniGame::UI {
namespace {

constexpr float ZoneHeight = 50;

} // namespace

void StopTheBarMiniGameView::Construct(float zonePos, float zoneSize)
{
    SetBarValue(0);
    _zoneWidth = TrackWidth() * zoneSize;
    // Half of the track that the zone leaves free. With a track of 400 and a `zoneSize` of 0.25
    // the width is 100 and the leeway 150, so the zone's centre runs from -150 to 150.
    const float leeway = (TrackWidth() - _zoneWidth) / 2;
    zone->SetAnchoredPosition({Engine::Lerp(-leeway, leeway, zonePos), 0});
    zone->SetSizeDelta({_zoneWidth, ZoneHeight});
}

void StopTheBarMiniGameView::Describe(Engine::Fields& fields)
{
    BarView::Describe(fields);
    fields.Required("zone", zone);
}

} // namespace CodeBase::StopTheBarMiniGame::UI
