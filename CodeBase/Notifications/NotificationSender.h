#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Engine/Scene/Component.h"

#include <array>
#include <chrono>

namespace CodeBase::Notifications {

enum class NotificationType { ReturnGame };

constexpr auto NamesOf(NotificationType)
{
    return std::array{"ReturnGame"};
}

struct Notification {
    NotificationType notificationType = NotificationType::ReturnGame;
    Engine::LocalizedString tittle;
    Engine::LocalizedString body;

    void Describe(Engine::Fields& fields);
};

/// Invites the player back, some hours after the game first goes to the background in a run.
class NotificationSender : public Engine::Component {
public:
    /// `delay` is in seconds.
    void SendNotification(NotificationType type, int delay);
    void SendSingleNotification(NotificationType type, int delay);
    void SendNotificationTask(NotificationType type, std::chrono::system_clock::time_point fireTime);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

    std::vector<Notification> _notifications;
    bool _singleNotificationSent = false;
};

} // namespace CodeBase::Notifications
