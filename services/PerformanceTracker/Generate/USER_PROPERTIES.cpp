/*
 * Translates a user-property record into the name and value pair that
 * TrackerManager::SetUserProperties passes to the backend.
 */
#include "services/PerformanceTracker/Generate/USER_PROPERTIES.h"

#include "engine/core/EnumNames.h"

namespace Kestrun::Tracking {
namespace {

// Indexed by enum value, which starts at 0 with no NONE member, so unlock_level is a real property
// and not an unset mark.
constexpr engine::EnumNames<USER_PROPERTIES_TYPE, 17> kPropertyNames({
    "unlock_level",
    "time_play",
    "status_remove_ads",
    "hard_currency_current",
    "device_ram",
    "screen_resolution",
    "soft_currency_current",
    "monet_iap",
    "status_internet",
    "monet_reward_impression",
    "monet_inter_impression",
    "device_chip",
    "device_capacity",
    "device_dpi",
    "monet_iap_value",
    "is_from_notification",
    "notification_status",
});

}  // namespace

std::string_view USER_PROPERTIES::USER_PROPERTIES_TYPE_To_String(USER_PROPERTIES_TYPE property) {
    return kPropertyNames.NameOf(property);
}

// A value outside the enum gives an empty name, and TrackerManager then drops the record. An empty
// value does not stop it: the property is still set, to empty text.
void USER_PROPERTIES::ToFirebaseProperties(std::string& propertyName, std::string& propertyValue) const {
    propertyName = std::string(USER_PROPERTIES_TYPE_To_String(user_properties));
    propertyValue = value;
}

}  // namespace Kestrun::Tracking
