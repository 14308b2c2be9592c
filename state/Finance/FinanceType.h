/*
 * Defines the wallet's currencies and a name table used for lookup in both directions.
 */
#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace state {

// The wallet's currencies.
enum class FinanceType : int32_t { Cash = 0, Nitro = 1, Shield = 2 };

// The names follow the order of the enum values.
constexpr engine::EnumNames<FinanceType, 3> kFinanceTypeNames({"Cash", "Nitro", "Shield"});

}  // namespace state
