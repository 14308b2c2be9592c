#pragma once

#include <cstdint>

namespace state {

// A day of the daily bonus as its card shows it.
enum class DailyBonusItemStatus : int32_t { CLAIMED = 0, READY = 1, CURRENT = 2 };

}  // namespace state
