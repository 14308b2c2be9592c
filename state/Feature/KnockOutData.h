#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/json/JsonRecord.h"
#include "state/Economic/EconomicContent.h"

namespace state {

// The weekly knock-out event, saved inside the feature data.
class KnockOutData {
public:
    static const platform::JsonRecord<KnockOutData>& JsonMembers();

private:
    int64_t id = 0;                  // packed UTC stamp: end of the event week (a Thursday 00:00)
    int32_t currentPoint = 0;        // the win streak
    int32_t currentRewardIndex = 0;  // milestone chests opened this week
    bool needShowTutorial = false;   // kept as saved
    std::optional<std::vector<EconomicContent>> economicContents;  // the week's four chest prizes
};

}  // namespace state
