/*
 * Maps the progress gift to JSON. The unlock level, the bonus count and both fill values are saved
 * along with the tutorial flag, so a stored record carries its own settings and the header
 * defaults serve a fresh one.
 */
#include "state/Feature/GiftFeatureData.h"

namespace state {

const platform::JsonRecord<GiftFeatureData>& GiftFeatureData::JsonMembers() {
    using R = GiftFeatureData;
    static const auto members = platform::JsonRecord<R>()
                                    .Field("levelUnlock", &R::levelUnlock)
                                    .Field("bonusLevelCount", &R::bonusLevelCount)
                                    .Field("bonusValueReward", &R::bonusValueReward)
                                    .Field("normalValueReward", &R::normalValueReward)
                                    .Field("needShowTutorial", &R::needShowTutorial);
    return members;
}

}  // namespace state
