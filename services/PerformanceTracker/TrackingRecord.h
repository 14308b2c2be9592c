#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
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

    // A member's text from its enumeration's name table, indexed by the member's value: entry 0 is the
    // empty text of NONE. A value outside the table has no text either.
    template <class E, size_t N>
    static constexpr std::string_view MemberName(E member, const std::array<std::string_view, N>& names) {
        static_assert(std::is_enum_v<E>);
        const auto value = static_cast<long long>(static_cast<std::underlying_type_t<E>>(member));
        if (value < 0 || value >= static_cast<long long>(N)) return {};
        return names[static_cast<size_t>(value)];
    }
};

}  // namespace Kestrun::Tracking
