/*
 * Maps the reward-chest record to JSON; its one saved value is the tutorial flag.
 */
#include "state/Feature/RewardChestData.h"

namespace state {

const platform::JsonRecord<RewardChestData>& RewardChestData::JsonMembers() {
    static const auto members =
        platform::JsonRecord<RewardChestData>().Field("needShowTutorial", &RewardChestData::needShowTutorial);
    return members;
}

}  // namespace state
