#pragma once

#include "platform/json/JsonRecord.h"

namespace state {

// The reward-chest tutorial state.
struct RewardChestData {
    bool needShowTutorial = false;  // the chest tutorial is due

    static const platform::JsonRecord<RewardChestData>& JsonMembers();
};

}  // namespace state
