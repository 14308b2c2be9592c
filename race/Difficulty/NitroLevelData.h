#pragma once

#include <cstdint>
#include <vector>

namespace race {

// One nitro heat's AI sets: a packed set for each nitro AI level, 0 to 3.
struct NitroLevelData {
    std::vector<int64_t> level;  // packed AI sets by nitro AI level
};

}  // namespace race
