#pragma once

#include <cstdint>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace state {

// The reward amounts of one user segment.
struct UserSegmentationData {
    std::vector<int32_t> WinCashAmount{300, 225, 180, 150, 75, 75, 75, 75};  // level results, by place
    std::vector<int32_t> DailyCashAmount{300, 1200, 1500, 3000};             // daily bonus
    std::vector<int32_t> RewardChestAmount{300, 225, 180, 150, 105, 75};     // reward chest
    float GiftValueReward = 0.2f;                                            // progress gift fill
    std::vector<int32_t> RewardAdsHome{150, 225, 300, 450, 750};             // home rewarded cash
    int32_t RewardAdsUpgrade = 300;                                          // upgrade rewarded cash

    static const platform::JsonRecord<UserSegmentationData>& JsonMembers();
};

}  // namespace state
