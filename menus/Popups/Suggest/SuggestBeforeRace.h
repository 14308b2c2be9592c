#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/Seams/ItemType.h"

namespace menus {

// The booster suggested before a race: nitro or shield on some levels (any stock up to five levels past
// the shield's unlock, later only with an empty stock of that booster), none on the others.
class SuggestBeforeRace {
public:
    static std::optional<core::ItemType> SuggestionFor(int32_t level, int32_t levelUnlockNitro,
                                                       int32_t levelUnlockShield, int32_t nitroCount,
                                                       int32_t shieldCount);
    // Opens the suggestion popup and runs startRace once it has closed, whichever way; without a
    // suggestion startRace runs at once.
    static void Start(std::optional<core::ItemType> suggestion, std::function<void()> startRace);
};

}  // namespace menus
