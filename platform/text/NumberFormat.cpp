/*
 * Turns numbers into text by standard formats such as N2 and custom patterns such as #,##0.0#. A
 * value first becomes a Decimal, a string of digits with a point position, so rounding, percent
 * shifts and grouping work on characters and not on binary fractions. Format chooses the
 * significant digits, one Render overload interprets the format text, and the other two round,
 * split the digits at the point and write them. Time texts and shortest texts take paths of their
 * own.
 */
#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

namespace platform {
namespace {

// A decimal value: sign, digits without leading zeros, and the number of digits before the point.
struct Decimal {
    // The value is 0.digits times ten to the power integerDigits: 1234.5 is "12345" with 4, and
    // 0.05 is "5" with -1.
    bool negative = false;
    std::string digits;     // empty for zero
    int integerDigits = 0;  // digits before the decimal point; may be negative or beyond digits.size()
};

// Lets snprintf round to the significant digits in scientific form and takes that text apart. With
// 15 digits, 1234.5 prints as 1.23450000000000e+03, giving the digits without the point and 3 + 1
// = 4 integer digits.
Decimal FromDouble(double value, int significantDigits) {
    Decimal d;
    // Zero has no digits. Infinities and NaN would end up the same, so Format handles them before
    // calling this.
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
    // The negation is done unsigned because the lowest int64_t has no positive counterpart; it
    // gives 9223372036854775808.
    const uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    d.digits = std::to_string(magnitude);
    d.integerDigits = static_cast<int>(d.digits.size());
    return d;
}

// Keeps `decimals` fraction digits, rounding half away from zero.
void Round(Decimal& d, int decimals) {
    // The number of leading digits to keep. It is negative when the value lies below the rounding
    // digit: 0.001 to one decimal gives -2 + 1 = -1 and becomes zero.
    const int keep = d.integerDigits + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // With keep at 0 the first digit alone decides: 0.5 to no decimals rounds up to 1, and 0.4
    // becomes zero.
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        // Carries through nines until a digit can be raised.
        for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // All kept digits were nines. 9.96 to one decimal keeps "99", which turns to "00" and
            // then "100" with two integer digits, so 10.
            d.digits.insert(d.digits.begin(), '1');
            ++d.integerDigits;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// What a standard format asks for.
struct Layout {
    int minIntegerDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
};

// Accepts N or F in either case, optionally followed by a number of decimals, 2 by default. Any
// other text after the letter gives false, so "Nr 0" is read as a custom pattern.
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

// The integer and fraction digits of a rounded value, padded with zeros to the minimum counts.
struct Digits {
    std::string integer;
    std::string fraction;
};

// Cuts the digits at the point and fills gaps with zeros. Zero gives empty parts before the
// padding.
Digits Split(const Decimal& d, int minIntegerDigits, int minDecimals) {
    Digits parts;
    for (int i = 0; i < d.integerDigits && !d.digits.empty(); ++i) {
        // Restores integer zeros that Round trimmed: "1" with integerDigits 3 gives 100.
        parts.integer += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
    }
    for (int i = d.integerDigits; i < static_cast<int>(d.digits.size()) && !d.digits.empty(); ++i) {
        // A negative index stands for a zero right after the point: "5" with integerDigits -1
        // gives the fraction "05".
        parts.fraction += i < 0 ? '0' : d.digits[i];
    }
    if (static_cast<int>(parts.integer.size()) < minIntegerDigits)
        parts.integer.insert(0, minIntegerDigits - parts.integer.size(), '0');
    if (static_cast<int>(parts.fraction.size()) < minDecimals)
        parts.fraction.append(minDecimals - parts.fraction.size(), '0');
    return parts;
}

std::string Sign(const Decimal& d) {
    // Called after rounding, so -0.4 shown without decimals is "0" and not "-0".
    return (d.negative && !d.digits.empty()) ? "-" : "";
}

std::string Render(Decimal d, const Layout& layout, std::string_view groupSeparator) {
    Round(d, layout.maxDecimals);
    Digits parts = Split(d, layout.minIntegerDigits, layout.minDecimals);
    if (layout.grouping) {
        // Works from the right so that an insertion does not shift the places still to come:
        // 1234567 gets separators at 4 and then 1. Three digits start at 0 and get none.
        for (int i = static_cast<int>(parts.integer.size()) - 3; i > 0; i -= 3)
            parts.integer.insert(static_cast<size_t>(i), groupSeparator);
    }
    std::string text = Sign(d) + parts.integer;
    if (!parts.fraction.empty()) text += '.' + parts.fraction;
    return text;
}

// A custom pattern read as .NET reads it: digit placeholders, the first '.', ',' for grouping, '%' (times
// 100, shown), and every other character a literal that stays where it stands; a backslash escapes the next
// character and text in single or double quotes is copied as it is.
struct Pattern {
    struct Piece {
        enum class Kind { Digit, Point, Literal } kind;
        std::string literal;
    };
    std::vector<Piece> pieces;
    int integerPlaceholders = 0;
    int minIntegerDigits = 0;  // the placeholders from the first integer '0' to the point
    int minDecimals = 0;       // the fraction placeholders up to the last '0'
    int maxDecimals = 0;
    bool grouping = false;
    int percents = 0;

    // Joins neighbouring literals into one piece, so a run of plain characters takes a single
    // entry.
    void AddLiteral(std::string_view text) {
        if (!pieces.empty() && pieces.back().kind == Piece::Kind::Literal) {
            pieces.back().literal += text;
        } else {
            pieces.push_back({Piece::Kind::Literal, std::string(text)});
        }
    }
};

// Records the pieces in order and counts the placeholders. "#0.0#" has two integer placeholders
// with the first zero at index 1, so at least one integer digit, and one to two decimals.
Pattern ParseCustom(std::string_view format) {
    Pattern pattern;
    bool inFraction = false;
    int firstZero = -1;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        switch (c) {
            case '0':
            case '#':
                pattern.pieces.push_back({Pattern::Piece::Kind::Digit, {}});
                if (inFraction) {
                    ++pattern.maxDecimals;
                    // A zero also makes the placeholders before it mandatory, so ".#0" needs two
                    // decimals.
                    if (c == '0') pattern.minDecimals = pattern.maxDecimals;
                } else {
                    if (c == '0' && firstZero < 0) firstZero = pattern.integerPlaceholders;
                    ++pattern.integerPlaceholders;
                }
                break;
            case '.':
                // Later points are dropped.
                if (!inFraction) pattern.pieces.push_back({Pattern::Piece::Kind::Point, {}});
                inFraction = true;
                break;
            case ',':
                if (!inFraction) pattern.grouping = true;
                break;
            case '%':
                ++pattern.percents;
                pattern.AddLiteral("%");
                break;
            case '\\':
                // A backslash at the very end has nothing to escape and is ignored.
                if (i + 1 < format.size()) pattern.AddLiteral(format.substr(++i, 1));
                break;
            case '\'':
            case '"': {
                // A quote without a partner runs to the end of the format.
                const size_t close = std::min(format.find(c, i + 1), format.size());
                pattern.AddLiteral(format.substr(i + 1, close - i - 1));
                i = close;
                break;
            }
            default:
                // Copies one byte at a time; since neighbouring literals are joined, a multi-byte
                // UTF-8 character stays whole.
                pattern.AddLiteral(format.substr(i, 1));
        }
    }
    pattern.minIntegerDigits = firstZero < 0 ? 0 : pattern.integerPlaceholders - firstZero;
    return pattern;
}

// Integer digits beyond the placeholders all go where the first placeholder stands (or at the point
// when the integer part has none); the sign leads the text.
std::string Render(Decimal d, const Pattern& pattern, std::string_view groupSeparator) {
    using Kind = Pattern::Piece::Kind;
    // Each percent sign moves the point two places, before rounding: 0.256 with "0%" becomes 25.6
    // and then "26%".
    if (!d.digits.empty()) d.integerDigits += 2 * pattern.percents;
    Round(d, pattern.maxDecimals);
    const Digits parts = Split(d, pattern.minIntegerDigits, pattern.minDecimals);
    const int count = static_cast<int>(parts.integer.size());
    std::string text = Sign(d);
    // Writes the integer digits in [from, to). Negative positions, from placeholders to the left
    // of a short number, write nothing.
    auto writeInteger = [&](int from, int to) {
        for (int k = std::max(from, 0); k < to; ++k) {
            text += parts.integer[static_cast<size_t>(k)];
            const int fromRight = count - k;
            // Grouping counts from the right end: in 1234567 a separator follows the 1, with 7
            // digits left, and the 4, with 4 left.
            if (pattern.grouping && fromRight > 1 && (fromRight - 1) % 3 == 0) text += groupSeparator;
        }
    };
    int placeholder = 0;
    size_t decimal = 0;
    bool inFraction = false;
    for (const Pattern::Piece& piece : pattern.pieces) {
        switch (piece.kind) {
            case Kind::Literal:
                text += piece.literal;
                break;
            case Kind::Point:
                // With ".00" there is no integer placeholder to carry them, so the digits of 12.5
                // go here and give "12.50".
                if (pattern.integerPlaceholders == 0) writeInteger(0, count);
                // The point disappears with an empty fraction, so 3 with "0.##" is "3".
                if (!parts.fraction.empty()) text += '.';
                inFraction = true;
                break;
            case Kind::Digit:
                if (inFraction) {
                    if (decimal < parts.fraction.size()) text += parts.fraction[decimal];
                    ++decimal;
                } else {
                    // Lines the placeholders up with the rightmost digits. 12345 with "00-00" has
                    // five digits for four placeholders, so the first maps to index 1 and writes
                    // "12", and the text is "123-45".
                    const int digit = count - (pattern.integerPlaceholders - placeholder);
                    writeInteger(placeholder == 0 ? 0 : digit, digit + 1);
                    ++placeholder;
                }
                break;
        }
    }
    return text;
}

// Tries the standard formats first; whatever ParseStandard refuses is taken as a custom pattern.
std::string Render(const Decimal& d, std::string_view format, std::string_view groupSeparator) {
    Layout layout;
    if (ParseStandard(format, layout)) return Render(d, layout, groupSeparator);
    return Render(d, ParseCustom(format), groupSeparator);
}

// Without a precision, to_chars gives the shortest text that reads back as the same value of type
// T. The type matters: 0.1f gives "0.1", while the same value widened to double would need many
// more digits.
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
    return Render(FromDouble(value, 15), format, groupSeparator);
}

std::string NumberFormat::Format(float value, std::string_view format, std::string_view groupSeparator) {
    if (!std::isfinite(value)) return Format(static_cast<double>(value), format);
    // Seven digits hide what widening to double reveals: 0.1f is about 0.10000000149 and becomes
    // 0.1000000.
    return Render(FromDouble(value, 7), format, groupSeparator);
}

std::string NumberFormat::Format(int64_t value, std::string_view format, std::string_view groupSeparator) {
    return Render(FromInteger(value), format, groupSeparator);
}

std::string NumberFormat::Shortest(double value) {
    return ShortestText(value);
}
std::string NumberFormat::Shortest(float value) {
    return ShortestText(value);
}

// Rounds to whole milliseconds and peels off days, hours, minutes and seconds; days and the
// fraction appear when they are not zero. 3661.5 gives "1:01:01.5" and 90061.25 gives
// "1:1:01:01.25".
std::string NumberFormat::TimeSpanG(double seconds) {
    constexpr double kMaxMilliseconds = 9.2e14;  // well inside TimeSpan's range
    const double rounded = std::round(seconds * 1000.0);
    // NaN, infinities and values beyond the limit give the zero text; the test also keeps the
    // conversion to int64_t below in range.
    if (!std::isfinite(rounded) || std::fabs(rounded) > kMaxMilliseconds) return "0:00:00";
    const bool negative = rounded < 0;
    auto ms = static_cast<int64_t>(std::fabs(rounded));
    const int64_t days = ms / 86'400'000;
    ms %= 86'400'000;
    std::string text = negative ? "-" : "";
    if (days > 0) text += fmt::format("{}:", days);
    text += fmt::format("{}:{:02}:{:02}", ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60);
    if (const int64_t fraction = ms % 1000; fraction != 0) {
        // Padded to three digits because position matters: 5 ms is ".005".
        std::string digits = fmt::format("{:03}0000", fraction);
        while (digits.back() == '0') digits.pop_back();
        text += '.' + digits;
    }
    return text;
}

// Drops the part of a second, so 59.9 is "00:59", and lets minutes run past 59: 3725 is "62:05".
// Negative and non-finite input gives "00:00", and the cap keeps the conversion within int64_t.
std::string NumberFormat::MinutesSeconds(double seconds) {
    const int64_t whole =
        std::isfinite(seconds) && seconds > 0 ? static_cast<int64_t>(std::min(seconds, 9e15)) : 0;
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace platform
