#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Kestrun::Tracking {

// How a catalogue entry is obtained; the numbers are fixed, the catalogue files give the names.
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

inline constexpr engine::EnumNames<VehicleUnlockType, 8> kVehicleUnlockTypeNames(
    {"NONE", "CASH", "D3_GIFT", "D7_GIFT", "SS_PASS_1", "SS_PASS_2", "VIP", "ADS"}, VehicleUnlockType::NONE);

}  // namespace Kestrun::Tracking
