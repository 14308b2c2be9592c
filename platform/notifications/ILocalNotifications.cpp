#include "platform/notifications/ILocalNotifications.h"

#include <fmt/format.h>

namespace platform {

std::string_view NotificationPermissionName(NotificationPermission permission) {
    switch (permission) {
        case NotificationPermission::NotRequested:
            return "NotRequested";
        case NotificationPermission::RequestPending:
            return "RequestPending";
        case NotificationPermission::Allowed:
            return "Allowed";
        case NotificationPermission::Denied:
            return "Denied";
        case NotificationPermission::DeniedDontAskAgain:
            return "DeniedDontAskAgain";
    }
    return "NotRequested";
}

std::string ToIsoText(const LocalDateTime& time) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour,
                       time.minute, time.second);
}

}  // namespace platform
