#pragma once

#include <cstdint>

namespace menus {

// The garage panel's tabs, in the order of their buttons.
enum class GarageTabView : int32_t {
    BODY = 0,
    WHEEL = 1,
    COLOR = 2,
    LED = 3,
};

}  // namespace menus
