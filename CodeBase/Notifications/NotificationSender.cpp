/*
 * Schedules local notifications whose texts come from the component's data. Creation asks for the
 * permission and registers the channel, and the object then survives scene changes. When the
 * application pauses, a reminder goes through SendSingleNotification, which lets one through per
 * component, then SendNotification, which turns the delay into a clock time, and finally
 * SendNotificationTask, which picks the text and schedules it.
 */
#include "CodeBase/Notifications/NotificationSender.h"

#include "Engine/Platform/Notifications.h"

#include <algorithm>

namespace CodeBase::Notifications {
namespace {

constexpr char Permission[] = "android.permission.POST_NOTIFICATIONS";
// Used both to register the channel and to schedule; the two must match, as Android 8 and later
// drop a notification whose channel does not exist.
constexpr char Channel[] = "default_channel";
// 4 * 60 * 60 = 14400 seconds, counted from the pause.
constexpr int ReturnDelaySeconds = 4 * 60 * 60;

} // namespace

void Notification::Describe(Engine::Fields& fields)
{
    fields.Required("notificationType", notificationType).Required("tittle", tittle).Required("body", body);
}

void NotificationSender::SendNotification(NotificationType type, int delay)
{
    SendNotificationTask(type, std::chrono::system_clock::now() + std::chrono::seconds(delay));
}

void NotificationSender::SendSingleNotification(NotificationType type, int delay)
{
    // The exchange sets the flag and tests its old value in one step. The flag is shared by all
    // types and is used up even if no entry matches the type.
    if (!std::exchange(_singleNotificationSent, true))
        SendNotification(type, delay);
}

void NotificationSender::SendNotificationTask(NotificationType type, std::chrono::system_clock::time_point fireTime)
{
    // The first entry of the type wins, and a type without an entry is silently not scheduled.
    const auto entry = std::ranges::find(_notifications, type, &Notification::notificationType);
    if (entry == _notifications.end())
        return;
    Engine::Notifications::Current().Schedule({.title = entry->tittle.Text(),
                                               .text = entry->body.Text(),
                                               .smallIcon = "icon_0",
                                               .largeIcon = "icon_1",
                                               .fireTime = fireTime,
                                               .channel = Channel});
}

void NotificationSender::Describe(Engine::Fields& fields)
{
    fields.Optional("_notifications", _notifications)
        .Callable("SendNotification", this, &NotificationSender::SendNotification)
        .Callable("SendSingleNotification", this, &NotificationSender::SendSingleNotification);
}

void NotificationSender::OnCreate()
{
    Engine::Notifications& service = Engine::Notifications::Current();
    // The answer to the request is not waited for; the channel is registered either way.
    if (!service.HasPermission(Permission))
        service.RequestPermission(Permission);
    service.RegisterChannel({Channel, "Default Channel", "Reward", Engine::NotificationImportance::Default});
    // Keeps _singleNotificationSent from starting afresh with each scene, and lets pauses in later
    // scenes reach this component.
    Object().KeepAcrossScenes();
}

void NotificationSender::OnApplicationPause(bool paused)
{
    // Resuming also calls this, with false, and must not send anything.
    if (paused)
        SendSingleNotification(NotificationType::ReturnGame, ReturnDelaySeconds);
}

} // namespace CodeBase::Notifications
