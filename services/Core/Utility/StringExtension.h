#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace Morvik {

// Case conversions of the SDK: snake-case analytics values and word-split display names.
class StringExtension {
public:
    // "MaxBidfloorSuper" -> "max_bidfloor_super": an underscore before every A-Z but the first
    // character, then all lower case.
    static std::string PascalCaseToSnakeCase(std::string_view input);
    // The snake case of an enumeration member's name, found through the enumeration's name table
    // `EnumName(value)` (empty for a value that is no member: then its decimal number).
    template <class E>
    static std::string EnumToSnakeCase(E enumValue) {
        static_assert(std::is_enum_v<E>);
        const std::string_view name = EnumName(enumValue);
        if (name.empty()) return std::to_string(static_cast<std::underlying_type_t<E>>(enumValue));
        return PascalCaseToSnakeCase(name);
    }
    // "AdMaxDebugger" -> "Ad Max Debugger": a blank before every capital but the first character,
    // and the first character upper case.
    static std::string CamelCaseToWords(std::string_view input);
};

}  // namespace Morvik
