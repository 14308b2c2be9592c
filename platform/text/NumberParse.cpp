#include "platform/text/NumberParse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace platform {
namespace {

constexpr std::string_view kCurrency = "\xC2\xA4";  // the invariant culture's currency symbol

// Tab to carriage return is the code range 9 to 13, so line feed, vertical tab and form feed count
// too. Unlike std::isspace this does not depend on the locale and accepts negative char values.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

// Changes text only on a match. The trim afterwards lets the next test look straight at a
// non-blank character.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    text = Trim(text);
    return true;
}

bool TakeSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(suffix.size());
    text = Trim(text);
    return true;
}

// Reads [digits[,digits]][.digits][e[sign]digits] into plain text for from_chars; false when the body
// has anything else or no mantissa digit.
bool CleanBody(std::string_view body, bool thousands, std::string& clean) {
    size_t i = 0;
    bool digits = false;
    // Commas are dropped wherever a digit came before, with no check of group sizes: "1,234" and
    // "12,34" both give 1234, while ",5" stops at once and is refused for having no digit.
    for (; i < body.size(); ++i) {
        if (IsDigit(body[i])) {
            digits = true;
            clean += body[i];
        } else if (!(thousands && body[i] == ',' && digits)) {
            break;
        }
    }
    if (i < body.size() && body[i] == '.') {
        clean += body[i++];
        for (; i < body.size() && IsDigit(body[i]); ++i) {
            digits = true;
            clean += body[i];
        }
    }
    if (!digits) return false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        clean += body[i++];
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) clean += body[i++];
        const size_t start = i;
        for (; i < body.size() && IsDigit(body[i]); ++i) clean += body[i];
        // "1e" and "1e+" must be refused here, because from_chars would stop before the e and
        // report a successful 1.
        if (i == start) return false;
    }
    return i == body.size();
}

// For a clean number out of a double's range: true when it is below 1 (too small, so it reads as 0)
// rather than too large. The value is 0.ddd times ten to the power of the digits before the point, less
// the zeros after it, plus the exponent; out of range that power is far from 0, so its sign decides.
bool IsBelowOne(std::string_view clean) {
    const size_t e = std::min(clean.find_first_of("eE"), clean.size());
    const std::string_view mantissa = clean.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = std::min(mantissa.find_first_not_of("0."), mantissa.size());
    const auto digitAt = static_cast<int64_t>(first);
    const auto pointAt = static_cast<int64_t>(point);
    // For "0.001e-400" the first significant digit is at 4 and the point at 1, so power starts at
    // -2 and ends at -402: below one. For "12.5e400" it starts at 2 and ends at 402: too large.
    int64_t power = digitAt < pointAt ? pointAt - digitAt : -(digitAt - pointAt - 1);
    std::string_view exponent = clean.substr(std::min(e + 1, clean.size()));
    const bool down = !exponent.empty() && exponent.front() == '-';
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) exponent.remove_prefix(1);
    constexpr int64_t kFar = int64_t{1} << 40;  // beyond any mantissa length, so saturating keeps the sign
    int64_t shift = 0;
    for (char digit : exponent) shift = std::min(shift * 10 + (digit - '0'), kFar);
    power += down ? -shift : shift;
    return power <= 0;
}

std::optional<double> ToDouble(bool negative, std::string_view body, bool thousands) {
    std::string clean;
    if (!CleanBody(body, thousands, clean)) return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // from_chars gives the same error for too large and too small, so the text itself has to tell
    // them apart: "1e-400" becomes 0 and "1e400" is refused.
    if (result.ec == std::errc::result_out_of_range && IsBelowOne(clean)) {
        value = 0;
    } else if (result.ec != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    // Negating last keeps the sign on a zero, so "-1e-400" gives -0.0.
    return negative ? -value : value;
}

bool TakeSign(std::string_view& text, bool& negative) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    negative = text.front() == '-';
    text.remove_prefix(1);
    return true;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. The plus is removed here and remembered, so that the
    // next test can refuse "+-5".
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    if (text.empty() ||
        !(IsDigit(text.front()) || (!plus && text.front() == '-' && text.size() > 1 && IsDigit(text[1])))) {
        return std::nullopt;
    }
    T value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow shows in ec and leftover text in ptr; without the second test "12x" would read as
    // 12.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int32_t> NumberParse::Int32(std::string_view text) {
    return ParseInteger<int32_t>(text);
}
std::optional<int64_t> NumberParse::Int64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}

std::optional<double> NumberParse::Double(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // Nothing is trimmed after the sign, so "- 5" is refused here although DoubleAnyStyle takes
    // it.
    TakeSign(text, negative);
    return ToDouble(negative, text, false);
}

std::optional<double> NumberParse::DoubleAnyStyle(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    bool parentheses = false;
    bool signed_ = false;
    bool currency = false;
    // Leading sign, currency symbol and opening parenthesis, in any order, each at most once.
    for (bool taken = true; taken;) {
        taken = false;
        // A sign and parentheses exclude each other, so "-(5)" and "(-5)" are both refused. The
        // loop ends after a pass that takes nothing; a currency symbol before "-5" needs one pass
        // for the symbol and another for the sign.
        if (!signed_ && !parentheses && TakeSign(text, negative)) {
            text = Trim(text);
            signed_ = taken = true;
        }
        if (!currency && TakePrefix(text, kCurrency)) currency = taken = true;
        if (!parentheses && !signed_ && TakePrefix(text, "(")) parentheses = taken = true;
    }
    if (parentheses && !TakeSuffix(text, ")")) return std::nullopt;
    // The symbol may stand outside or inside a trailing sign, so it is tried here and once more
    // after the sign is gone.
    if (!currency && TakeSuffix(text, kCurrency)) currency = true;
    if (!signed_ && !parentheses && !text.empty() && (text.back() == '-' || text.back() == '+')) {
        negative = text.back() == '-';
        text.remove_suffix(1);
        text = Trim(text);
        if (!currency) TakeSuffix(text, kCurrency);
    }
    return ToDouble(negative || parentheses, text, true);
}

}  // namespace platform
