#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

enum class NotificationPermission { NotRequested, RequestPending, Allowed, Denied, DeniedDontAskAgain };
std::string_view NotificationPermissionName(NotificationPermission permission);

// A wall-clock time in the device's time zone.
struct LocalDateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
    bool operator==(const LocalDateTime&) const = default;
};
std::string ToIsoText(const LocalDateTime& time);  // "2025-03-01T19:59:00"

// Local notifications. Callbacks run on the main thread.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void Initialize(const NotificationChannel& channel) = 0;
    virtual void RequestPermission(std::function<void(NotificationPermission)> onDone) = 0;
    // The new notification's id, or none when it was refused (not initialised, bad time).
    virtual std::optional<int> ScheduleOnce(std::string_view title, std::string_view body,
                                            const LocalDateTime& at) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDelivered() = 0;
    // The notification the game was last opened from, if any.
    virtual std::optional<int> LastOpened() const = 0;
};

}  // namespace platform
