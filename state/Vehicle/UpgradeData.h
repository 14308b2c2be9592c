#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonRecord.h"

namespace state {

// A body's saved upgrade record: its star level and the steps bought per stat.
struct UpgradeData {
    std::string id;                 // the body id
    int32_t bodyLevel = 1;          // star level, 1 to 3
    int32_t maxSpeedLevel = 0;      // speed steps bought
    int32_t accelerationLevel = 0;  // acceleration steps bought
    int32_t handlingLevel = 0;      // handling steps bought

    static const platform::JsonRecord<UpgradeData>& JsonMembers();
};

}  // namespace state
