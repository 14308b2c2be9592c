#pragma once

#include <cstdint>
#include <string_view>

namespace Kestrun::Tracking {

// The "booster_track" events the wallet sends with every change of the nitro and shield stocks.
class BOOSTER {
public:
    // type: the booster's name, "nitro" or "shield".
    static void _IN(int32_t value, std::string_view type, std::string_view placement);
    static void _OUT(int32_t value, std::string_view type, std::string_view placement);
};

}  // namespace Kestrun::Tracking
