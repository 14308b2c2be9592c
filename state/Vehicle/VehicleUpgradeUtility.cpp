/*
 * Linear stat formulas worked out in 64-bit integers before the float conversion, so no int32_t
 * input can overflow.
 */
#include "state/Vehicle/VehicleUpgradeUtility.h"

namespace state {

float VehicleUpgradeUtility::AccToBoost(int32_t acc) {
    return static_cast<float>(int64_t{acc} * 65 + 3950);
}

float VehicleUpgradeUtility::AccToDiffGearing(int32_t acc) {
    return static_cast<float>(int64_t{acc} - 70) * 0.16f + 8.5f;
}

}  // namespace state
