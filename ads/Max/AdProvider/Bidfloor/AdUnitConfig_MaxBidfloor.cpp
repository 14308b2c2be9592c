/*
 * Lists the ids of one ad format and replaces its settings from JSON texts. Each parser reads into
 * a local value and assigns the field only once the whole text has been accepted, so a rejected
 * text cannot leave a field half changed.
 */
#include "ads/Max/AdProvider/Bidfloor/AdUnitConfig_MaxBidfloor.h"

#include "platform/json/JsonText.h"

namespace Morvik::Advertisement::Max::Bidfloor {
namespace {

// The integer member when present; false when present with another type.
bool ReadOptionalInt(const platform::Json& object, std::string_view member, int32_t& target) {
    if (!platform::JsonText::Member(object, member)) return true;
    return platform::JsonText::Read(object, member, target);
}

}  // namespace

std::vector<std::string> AdUnitConfig_MaxBidfloor::AllIds() const {
    // Empty ids are kept, so the list has BfIds.size() + 2 entries even when nothing is
    // configured.
    std::vector<std::string> ids;
    ids.reserve(BfIds.size() + 2);
    ids.push_back(MainId);
    ids.insert(ids.end(), BfIds.begin(), BfIds.end());
    ids.push_back(BackUpId);
    return ids;
}

bool AdUnitConfig_MaxBidfloor::ParseMainIdLoadInterval(std::string_view json) {
    return ParseInterval(json, MainIdLoadInterval);
}

bool AdUnitConfig_MaxBidfloor::ParseBfIdsLoadInterval(std::string_view json) {
    return ParseInterval(json, BfIdsLoadInterval);
}

bool AdUnitConfig_MaxBidfloor::ParseBackUpIdLoadInterval(std::string_view json) {
    return ParseInterval(json, BackUpIdLoadInterval);
}

bool AdUnitConfig_MaxBidfloor::ParseBfIds(std::string_view json) {
    const platform::JsonParseResult parsed = platform::JsonText::Parse(json);
    if (!parsed.ok() || !parsed.value->is_array()) return false;
    std::vector<std::string> ids;
    for (const platform::Json& id : *parsed.value) {
        // One element of another type rejects the whole array: ["a", 5] changes nothing. An empty
        // array is accepted and empties the tier.
        if (!id.is_string()) return false;
        ids.push_back(id.get<std::string>());
    }
    BfIds = std::move(ids);
    return true;
}

bool AdUnitConfig_MaxBidfloor::ParseInterval(std::string_view json, AdUnitLoadIntervalConfig& target) {
    const platform::JsonParseResult parsed = platform::JsonText::Parse(json);
    if (!parsed.ok() || !parsed.value->is_object()) return false;
    // Starts from the record's own defaults, 0 and 6, not from the target's present values:
    // {"MaxAttempts": 8} read over {6, 7} gives {0, 8}.
    AdUnitLoadIntervalConfig interval;
    if (!ReadOptionalInt(*parsed.value, "MinAttempts", interval.MinAttempts) ||
        !ReadOptionalInt(*parsed.value, "MaxAttempts", interval.MaxAttempts))
        return false;
    target = interval;
    return true;
}

}  // namespace Morvik::Advertisement::Max::Bidfloor
