#pragma once

#include <cstdint>

namespace Kestrun::Tracking {

// How a catalogue entry is obtained; the numbers are stored in the vehicle assets.
enum class VehicleUnlockType : int32_t {
    NONE = 0,
    CASH = 1,
    D3_GIFT = 2,
    D7_GIFT = 3,
    SS_PASS_1 = 4,
    SS_PASS_2 = 5,
    VIP = 6,
    ADS = 7,
};

}  // namespace Kestrun::Tracking
