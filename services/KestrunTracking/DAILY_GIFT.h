#pragma once

#include <cstdint>

#include "services/PerformanceTracker/Generate/Feature_DAILY_GIFT.h"

namespace Kestrun::Tracking {

// The "daily_gift" events of the seven-day daily bonus.
class DAILY_GIFT {
public:
    using FROM = Feature_DAILY_GIFT::FROM;

    static void _OPEN(FROM from);
    static void REWARD(int32_t rewardIndex, bool watchAds, FROM from);
    // The player moves on to the next day.
    static void _SKIP(FROM from);
};

}  // namespace Kestrun::Tracking
