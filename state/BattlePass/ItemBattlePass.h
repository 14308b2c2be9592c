#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace Scripts::Data {

// Battle-pass progress of a season: levels reached, experience towards the next, claims per level.
class ItemBattlePass {
public:
    void IncreaseExp(int32_t amount);
    // Shows the pass's red dot and raises the level; a skip leaves the experience alone.
    void LevelUpBattlePass(bool isSkip);

    int32_t level_batlepass = 0;                   // pass levels reached
    int32_t exp_batlepass = 0;                     // experience towards the next level
    std::optional<std::vector<bool>> unlock_itemvip;   // VIP reward claimed, per level
    std::optional<std::vector<bool>> unlock_itemfree;  // free reward claimed, per level

    static const platform::JsonRecord<ItemBattlePass>& JsonMembers();
};

}  // namespace Scripts::Data
