#pragma once

#include <cstdint>
#include <string_view>

namespace state {

// The wallet's currencies.
enum class FinanceType : int32_t { Cash = 0, Nitro = 1, Shield = 2 };

// The member's name; empty for a value outside the enumeration.
std::string_view FinanceTypeName(FinanceType type);

}  // namespace state
