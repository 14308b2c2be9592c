#include "platform/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

namespace platform {
namespace {

// A decimal value: sign, digits without leading zeros, and the number of digits before the point.
struct Decimal {
    bool negative = false;
    std::string digits;     // empty for zero
    int integerDigits = 0;  // digits before the decimal point; may be negative or beyond digits.size()
};

Decimal FromDouble(double value, int significantDigits) {
    Decimal d;
    if (!std::isfinite(value) || value == 0) return d;
    d.negative = value < 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, std::fabs(value));
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p) {
        if (*p != '.') d.digits += *p;
    }
    d.integerDigits = std::atoi(p + 1) + 1;
    return d;
}

Decimal FromInteger(int64_t value) {
    Decimal d;
    if (value == 0) return d;
    d.negative = value < 0;
    const uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    d.digits = std::to_string(magnitude);
    d.integerDigits = static_cast<int>(d.digits.size());
    return d;
}

// Keeps `decimals` fraction digits, rounding half away from zero.
void Round(Decimal& d, int decimals) {
    const int keep = d.integerDigits + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.integerDigits;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// What a format asks for.
struct Layout {
    int minIntegerDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
};

bool ParseStandard(std::string_view format, Layout& layout) {
    if (format.empty()) return false;
    const char kind = format[0];
    if (kind != 'N' && kind != 'n' && kind != 'F' && kind != 'f') return false;
    int decimals = 2;
    if (format.size() > 1) {
        const auto result = std::from_chars(format.data() + 1, format.data() + format.size(), decimals);
        if (result.ec != std::errc() || result.ptr != format.data() + format.size() || decimals > 99)
            return false;
    }
    layout.grouping = kind == 'N' || kind == 'n';
    layout.minDecimals = layout.maxDecimals = decimals;
    return true;
}

Layout ParseCustom(std::string_view format) {
    Layout layout;
    layout.minIntegerDigits = 0;
    const size_t point = format.find('.');
    const std::string_view integer = format.substr(0, point);
    for (char c : integer) {
        if (c == '0') ++layout.minIntegerDigits;
        if (c == ',') layout.grouping = true;
    }
    if (point != std::string_view::npos) {
        for (char c : format.substr(point + 1)) {
            if (c == '0') layout.minDecimals = ++layout.maxDecimals;
            if (c == '#') ++layout.maxDecimals;
        }
    }
    return layout;
}

Layout ParseFormat(std::string_view format) {
    Layout layout;
    if (ParseStandard(format, layout)) return layout;
    return ParseCustom(format);
}

std::string Render(Decimal d, const Layout& layout, std::string_view groupSeparator) {
    Round(d, layout.maxDecimals);
    std::string integer;
    std::string fraction;
    for (int i = 0; i < d.integerDigits && !d.digits.empty(); ++i) {
        integer += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
    }
    for (int i = d.integerDigits; i < static_cast<int>(d.digits.size()) && !d.digits.empty(); ++i) {
        fraction += i < 0 ? '0' : d.digits[i];
    }
    if (static_cast<int>(integer.size()) < layout.minIntegerDigits) {
        integer.insert(0, layout.minIntegerDigits - integer.size(), '0');
    }
    if (layout.grouping) {
        for (int i = static_cast<int>(integer.size()) - 3; i > 0; i -= 3)
            integer.insert(static_cast<size_t>(i), groupSeparator);
    }
    if (static_cast<int>(fraction.size()) < layout.minDecimals)
        fraction.append(layout.minDecimals - fraction.size(), '0');
    std::string text = (d.negative && !d.digits.empty()) ? "-" : "";
    text += integer;
    if (!fraction.empty()) text += '.' + fraction;
    return text;
}

template <typename T>
std::string ShortestText(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string NumberFormat::Format(double value, std::string_view format, std::string_view groupSeparator) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return Render(FromDouble(value, 15), ParseFormat(format), groupSeparator);
}

std::string NumberFormat::Format(float value, std::string_view format, std::string_view groupSeparator) {
    if (!std::isfinite(value)) return Format(static_cast<double>(value), format);
    return Render(FromDouble(value, 7), ParseFormat(format), groupSeparator);
}

std::string NumberFormat::Format(int64_t value, std::string_view format, std::string_view groupSeparator) {
    return Render(FromInteger(value), ParseFormat(format), groupSeparator);
}

std::string NumberFormat::Shortest(double value) {
    return ShortestText(value);
}
std::string NumberFormat::Shortest(float value) {
    return ShortestText(value);
}

std::string NumberFormat::TimeSpanG(double seconds) {
    constexpr double kMaxMilliseconds = 9.2e14;  // well inside TimeSpan's range
    const double rounded = std::round(seconds * 1000.0);
    if (!std::isfinite(rounded) || std::fabs(rounded) > kMaxMilliseconds) return "0:00:00";
    const bool negative = rounded < 0;
    auto ms = static_cast<int64_t>(std::fabs(rounded));
    const int64_t days = ms / 86'400'000;
    ms %= 86'400'000;
    std::string text = negative ? "-" : "";
    if (days > 0) text += fmt::format("{}:", days);
    text += fmt::format("{}:{:02}:{:02}", ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60);
    if (const int64_t fraction = ms % 1000; fraction != 0) {
        std::string digits = fmt::format("{:03}0000", fraction);
        while (digits.back() == '0') digits.pop_back();
        text += '.' + digits;
    }
    return text;
}

std::string NumberFormat::MinutesSeconds(double seconds) {
    const int64_t whole =
        std::isfinite(seconds) && seconds > 0 ? static_cast<int64_t>(std::min(seconds, 9e15)) : 0;
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace platform
