#pragma once

#include <cstdint>
#include <string_view>

namespace Kestrun::Tracking {

// The "hard_currency" events the wallet sends with every change of cash.
class CASH {
public:
    // value: the amount credited.
    static void _IN(int32_t value, std::string_view placement, std::string_view group);
    // value: the amount debited.
    static void _OUT(int32_t value, std::string_view placement, std::string_view group);
};

}  // namespace Kestrun::Tracking
