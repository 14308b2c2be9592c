/*
 * Drops the fields with empty text from an event record and turns the rest into parameters: the
 * texts "a", "" and "b" give two parameters, a before b.
 */
#include "services/PerformanceTracker/TrackingRecord.h"

#include <algorithm>

namespace Kestrun::Tracking {

std::vector<EventParameter> TrackingRecord::ToParameters(std::span<const RecordField> fields) {
    const auto holdsText = [](const RecordField& field) { return !field.value.empty(); };
    std::vector<EventParameter> parameters;
    parameters.reserve(static_cast<size_t>(std::count_if(fields.begin(), fields.end(), holdsText)));
    for (const RecordField& field : fields) {
        if (holdsText(field)) parameters.emplace_back(field.name, field.value);
    }
    return parameters;
}

}  // namespace Kestrun::Tracking
