#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Kestrun::Tracking {

// The game's static configuration used by its analytics: race-rank suffixes and the highest body level.
class GameConfigOld {
public:
    // Ordinal suffix of ranks 1 to 8, at rank - 1.
    static constexpr std::array<std::string_view, 8> RankStringExtra = {"st", "nd", "rd", "th",
                                                                        "th", "th", "th", "th"};
    static constexpr int32_t MAX_LEVEL_UPGRADE = 3;  // the highest body level of a car

    // The suffix of a rank; "th" for a rank outside 1 to 8.
    static constexpr std::string_view RankSuffix(int32_t rank) {
        if (rank < 1 || rank > static_cast<int32_t>(RankStringExtra.size())) return "th";
        return RankStringExtra[static_cast<size_t>(rank - 1)];
    }
};

}  // namespace Kestrun::Tracking
