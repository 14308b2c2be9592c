/*
 * Names the keys under which a reward table is stored as JSON, bound straight to the public
 * fields.
 */
#include "state/GameInfo/UserSegmentationData.h"

namespace state {

const platform::JsonRecord<UserSegmentationData>& UserSegmentationData::JsonMembers() {
    using R = UserSegmentationData;
    // Built once, on the first call. Renaming a key here would leave values stored under the old
    // name unread.
    static const auto members = platform::JsonRecord<R>()
                                    .Field("WinCashAmount", &R::WinCashAmount)
                                    .Field("DailyCashAmount", &R::DailyCashAmount)
                                    .Field("RewardChestAmount", &R::RewardChestAmount)
                                    .Field("GiftValueReward", &R::GiftValueReward)
                                    .Field("RewardAdsHome", &R::RewardAdsHome)
                                    .Field("RewardAdsUpgrade", &R::RewardAdsUpgrade);
    return members;
}

}  // namespace state
