/*
 * Gives permissions and local times their text forms.
 */
#include "platform/notifications/ILocalNotifications.h"

#include <fmt/format.h>

#include "engine/core/EnumNames.h"

namespace platform {
namespace {
// Names are matched to enum values by position, so a change to the enum's order or length must be
// repeated here.
constexpr engine::EnumNames<NotificationPermission, 5> kPermissionNames({"NotRequested", "RequestPending",
                                                                         "Allowed", "Denied",
                                                                         "DeniedDontAskAgain"});
}  // namespace

// A value without a name in the table falls back to "NotRequested", so the result is not empty.
std::string_view NotificationPermissionName(NotificationPermission permission) {
    const std::string_view name = kPermissionNames.NameOf(permission);
    return name.empty() ? "NotRequested" : name;
}

std::string ToIsoText(const LocalDateTime& time) {
    // Zero padding keeps the width fixed: 1 March 2025, 7:05:00 becomes "2025-03-01T07:05:00",
    // with no zone offset.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour,
                       time.minute, time.second);
}

}  // namespace platform
