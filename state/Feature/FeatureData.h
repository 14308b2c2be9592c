#pragma once

#include <memory>

#include "platform/json/JsonRecord.h"
#include "state/Feature/GiftFeatureData.h"
#include "state/Feature/KnockOutData.h"
#include "state/Feature/RewardChestData.h"

namespace state {

// The feature save: progress gift, reward-chest tutorial and the knock-out event.
struct FeatureData {
    std::shared_ptr<GiftFeatureData> gift;
    std::shared_ptr<RewardChestData> rewardChest;
    std::shared_ptr<state::KnockOutData> knockOutData;

    static const platform::JsonRecord<FeatureData>& JsonMembers();
};

}  // namespace state
