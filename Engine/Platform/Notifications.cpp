/*
 * Keeps permissions, channels and scheduled notifications in memory and logs each request.
 */
#include "Engine/Platform/Notifications.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace Engine {

bool Notifications::HasPermission(std::string_view permission) const
{
    return std::ranges::find(_permissions, permission) != _permissions.end();
}

void Notifications::RequestPermission(std::string permission)
{
    Log::Information("Permission {} requested", permission);
    // A repeated request is logged again but stored once.
    if (!HasPermission(permission))
        _permissions.push_back(std::move(permission));
}

void Notifications::RegisterChannel(NotificationChannel channel)
{
    Log::Information("Notification channel {} registered", channel.id);
    // Erasing first keeps ids unique. A channel registered again moves to the end of the list.
    std::erase_if(_channels, [&](const NotificationChannel& other) { return other.id == channel.id; });
    _channels.push_back(std::move(channel));
}

void Notifications::Schedule(LocalNotification notification)
{
    // Negative once the fire time has passed; the notification is recorded all the same, whether
    // or not its channel is registered.
    const auto delay = notification.fireTime - std::chrono::system_clock::now();
    Log::Information("Notification \"{}\" scheduled on {} in {} s", notification.title, notification.channel,
                     std::chrono::round<std::chrono::seconds>(delay).count());
    _scheduled.push_back(std::move(notification));
}

} // namespace Engine
