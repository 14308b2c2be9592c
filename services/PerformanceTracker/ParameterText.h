#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Kestrun::Tracking {

// The text forms analytics values take. Numbers always use "." as the decimal point.
class ParameterText {
public:
    static constexpr std::string_view kTwoDecimals = "0.00";            // level duration, purchase total
    static constexpr std::string_view kTwoDigitsTwoDecimals = "00.00";  // garage visit duration
    static constexpr std::string_view kFixed = "F";                     // fall and replay positions
    static constexpr std::string_view kFiveDecimals = "0.00000";        // screen dpi

    // Decimal digits, "-" first when negative.
    static std::string Integer(int64_t value);
    // The float in one of the formats above.
    static std::string Decimal(float value, std::string_view format);
    // The three yes/no forms: "1"/"0", "true"/"false", "True"/"False".
    static constexpr std::string_view Digit(bool value) { return value ? "1" : "0"; }
    static constexpr std::string_view Lower(bool value) { return value ? "true" : "false"; }
    static constexpr std::string_view Title(bool value) { return value ? "True" : "False"; }
};

}  // namespace Kestrun::Tracking
