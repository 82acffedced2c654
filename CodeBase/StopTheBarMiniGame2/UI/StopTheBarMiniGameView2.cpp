/*
 * Uses each zone's active flag as the record of whether it can still be hit: a hit clears the
 * flag, and `Construct` sets them all again for a new round.
 */
#include "CodeBase/StopTheBarMiniGame2/UI/StopTheBarMiniGameView2.h"

#include "CodeBase/StopTheBarMiniGame2/StopTheBarComponent2.h"
#include "Engine/UI/UiRect.h"

namespace CodeBase::StopTheBarMiniGame2::UI {

void StopTheBarMiniGameView2::Construct()
{
    SetBarValue(0);
    for (const auto& zone : zones)
        zone->Object().SetActive(true);
}

void StopTheBarMiniGameView2::Describe(Engine::Fields& fields)
{
    BarView::Describe(fields);
    // Each hit uses up a zone, so two zones could give only two of the three hits needed.
    fields.Required("zones", zones).Rule("zones", "are too few to win the game", [this] {
        return zones.size() >= StopTheBarComponent2::HitsToWin;
    });
}

bool StopTheBarMiniGameView2::CheckPlayerInZone()
{
    for (const auto& zone : zones) {
        if (zone->Object().IsActive() && IsBarInside(*zone)) {
            // Switched off so that a second stop here does not count. Returning at once means that
            // one stop uses up one zone, even where zones overlap.
            zone->Object().SetActive(false);
            return true;
        }
    }
    return false;
}

} // namespace CodeBase::StopTheBarMiniGame2::UI
