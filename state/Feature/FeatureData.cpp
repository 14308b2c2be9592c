/*
 * Maps the three shared parts of the feature save to their JSON keys; the table is built once, on
 * the first call, and reused.
 */
#include "state/Feature/FeatureData.h"

namespace state {

const platform::JsonRecord<FeatureData>& FeatureData::JsonMembers() {
    static const auto members = platform::JsonRecord<FeatureData>()
                                    .Field("gift", &FeatureData::gift)
                                    .Field("rewardChest", &FeatureData::rewardChest)
                                    .Field("knockOutData", &FeatureData::knockOutData);
    return members;
}

}  // namespace state
