#pragma once

#include <string>

#include "platform/json/JsonRecord.h"

namespace state {

// An opponent of a running nitro tournament.
struct BotInfo2 {
    std::string name;  // shown name
    std::string flag;  // country code

    static const platform::JsonRecord<BotInfo2>& JsonMembers();
};

}  // namespace state
