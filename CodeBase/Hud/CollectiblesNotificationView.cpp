/*
 * Shows the count as found/total, such as 3/10, and hides the panel after SecondsShown.
 * ShowNotification takes the total first but prints it last.
 */
#include "CodeBase/Hud/CollectiblesNotificationView.h"

#include "Engine/UI/Text.h"

#include <fmt/core.h>

namespace CodeBase::Hud {
namespace {

constexpr float SecondsShown = 3;

} // namespace

void CollectiblesNotificationView::Describe(Engine::Fields& fields)
{
    UiPanel::Describe(fields);
    fields.Required("notification", notification);
}

void CollectiblesNotificationView::ShowNotification(int maxCount, int count)
{
    notification->SetText(fmt::format("{}/{}", count, maxCount));
    Show();
    // Not awaited, so the caller goes on while the panel is up.
    HideLater();
}

Engine::Routine CollectiblesNotificationView::HideLater()
{
    co_await Engine::Seconds(SecondsShown);
    Hide();
}

} // namespace CodeBase::Hud
