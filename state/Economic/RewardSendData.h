#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/Seams/UiUpdateKey.h"
#include "state/Economic/EconomicContent.h"

namespace state {

// How the reward screen presents its items.
enum class RewardType : int32_t {
    None = 0,            // shows nothing
    IAPReward = 1,       // the items
    AdsReward = 2,       // the items
    ComebackReward = 3,  // the comeback text only
};

// What the reward screen shows: rewards already granted.
struct RewardSendData {
    RewardType rewardType = RewardType::None;
    std::vector<EconomicContent> rewards;  // in display order
    // One entry per reward, in the same order; none where no counter updates.
    std::vector<std::optional<std::vector<core::UiUpdateKey>>> keyUpdate;
    std::function<void()> onStartShow;  // run once the show sequence has started
};

}  // namespace state
