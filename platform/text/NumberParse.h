#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Invariant-culture number parsing. Strict forms take surrounding white space and a leading sign and
// refuse anything else; the "any style" form also takes thousands separators, the invariant currency
// symbol (U+00A4), parentheses for negative numbers and a trailing sign. Non-finite values, doubles too
// large for the type and out-of-range integers are refused; a double too small for the type reads as 0
// with its sign.
class NumberParse {
public:
    static std::optional<int32_t> Int32(std::string_view text);
    static std::optional<int64_t> Int64(std::string_view text);
    // Digits, an optional decimal point and an optional exponent.
    static std::optional<double> Double(std::string_view text);
    static std::optional<double> DoubleAnyStyle(std::string_view text);
};

}  // namespace platform
