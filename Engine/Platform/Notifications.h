#pragma once

#include "Engine/Core/Ambient.h"

#include <chrono>
#include <string>
#include <vector>

namespace Engine {

enum class NotificationImportance { Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
    std::string channel;
};

/// Local notifications and the permission to post them. A desktop has no service that would deliver one after the
/// game has ended, so everything asked for is recorded and logged.
class Notifications : public Ambient<Notifications> {
public:
    bool HasPermission(std::string_view permission) const;
    /// There is nobody to ask, so it is granted.
    void RequestPermission(std::string permission);
    /// Replaces an earlier channel of the same id.
    void RegisterChannel(NotificationChannel channel);
    void Schedule(LocalNotification notification);

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::vector<LocalNotification>& Scheduled() const { return _scheduled; }

private:
    std::vector<std::string> _permissions;
    std::vector<NotificationChannel> _channels;
    std::vector<LocalNotification> _scheduled;
};

} // namespace Engine
