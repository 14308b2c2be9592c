#pragma once

#include <cstdint>

#include "core/GameUtilities/ResidentDataAsset.h"

namespace state {

// The level lists of every race mode.
class LevelCollectionSO : public core::ResidentDataAsset {
public:
    // Nitro-tournament levels: two maps each. Set when the collection is enabled; 0 until then and after
    // an engine reset.
    static int32_t TOTAL_NITRO_LEVEL();
    static void SetTOTAL_NITRO_LEVEL(int32_t value);

private:
    struct Statics {
        int32_t TOTAL_NITRO_LEVEL = 0;  // tournament levels
    };
    static Statics& GetStatics();
};

}  // namespace state
