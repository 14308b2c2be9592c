/*
 * Splits and recases names one byte at a time, treating only A-Z and a-z as letters and copying
 * other bytes unchanged, whatever the locale.
 */
#include "services/Core/Utility/StringExtension.h"

namespace Morvik {
namespace {

bool IsAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
char ToAsciiLower(char c) {
    return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
char ToAsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string StringExtension::PascalCaseToSnakeCase(std::string_view input) {
    std::string result;
    result.reserve(input.size() + input.size() / 2);
    for (size_t i = 0; i < input.size(); ++i) {
        // Runs of capitals split at every letter: "AdURL" gives "ad_u_r_l".
        if (i > 0 && IsAsciiUpper(input[i])) result += '_';
        result += ToAsciiLower(input[i]);
    }
    return result;
}

std::string StringExtension::CamelCaseToWords(std::string_view input) {
    std::string result;
    result.reserve(input.size() + input.size() / 2);
    for (size_t i = 0; i < input.size(); ++i) {
        if (i > 0 && IsAsciiUpper(input[i])) result += ' ';
        result += input[i];
    }
    // Guards the index against empty input; "maxBid" ends up as "Max Bid".
    if (!result.empty()) result[0] = ToAsciiUpper(result[0]);
    return result;
}

}  // namespace Morvik
