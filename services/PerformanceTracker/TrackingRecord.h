#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "services/PerformanceTracker/EventParameter.h"

namespace Kestrun::Tracking {

// One field of an event record: its parameter name and its text; an empty text sends no parameter.
struct RecordField {
    std::string_view name;
    std::string_view value;
};

// What every event record does with its fields.
class TrackingRecord {
public:
    // The parameters of the fields that hold text, in field order and exactly as many; empty when none does.
    static std::vector<EventParameter> ToParameters(std::span<const RecordField> fields);
    static std::vector<EventParameter> ToParameters(std::initializer_list<RecordField> fields) {
        return ToParameters(std::span<const RecordField>(fields.begin(), fields.size()));
    }
};

}  // namespace Kestrun::Tracking
