#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace state {

// The colours owned for one body and the one it wears.
struct ColorPerBody {
    std::optional<std::vector<std::string>> unlock;  // owned colour ids; none when absent
    std::string current;                             // worn colour id; empty until the first save

    static const platform::JsonRecord<ColorPerBody>& JsonMembers();
};

}  // namespace state
