#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/PerformanceTracker/IUserPropertiesConvert.h"

namespace Kestrun::Tracking {

// The analytics user properties; a member's name is the property name sent.
enum class USER_PROPERTIES_TYPE : int32_t {
    unlock_level = 0,
    time_play = 1,
    status_remove_ads = 2,
    hard_currency_current = 3,
    device_ram = 4,
    screen_resolution = 5,
    soft_currency_current = 6,
    monet_iap = 7,
    status_internet = 8,
    monet_reward_impression = 9,
    monet_inter_impression = 10,
    device_chip = 11,
    device_capacity = 12,
    device_dpi = 13,
    monet_iap_value = 14,
    is_from_notification = 15,
    notification_status = 16,
};

// One user property on its way to the gateway, its value already in text form.
struct USER_PROPERTIES : IUserPropertiesConvert {
    USER_PROPERTIES_TYPE user_properties = USER_PROPERTIES_TYPE::unlock_level;  // which property
    std::string value;                                                          // its text

    USER_PROPERTIES(USER_PROPERTIES_TYPE property, std::string text)
        : user_properties(property), value(std::move(text)) {}

    // The member's name; empty for a value outside the list.
    static std::string_view USER_PROPERTIES_TYPE_To_String(USER_PROPERTIES_TYPE property);

    void ToFirebaseProperties(std::string& propertyName, std::string& propertyValue) const override;
};

}  // namespace Kestrun::Tracking
