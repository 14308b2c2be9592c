#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// C#-style number text in the invariant culture ("." decimal point, "," thousands separator).
//
// Formats: standard "N"/"Nn" (grouped, n decimals, default 2) and "F"/"Fn" (fixed, default 2); custom
// patterns of '0' (digit always shown), '#' (digit shown when significant), '.', ',' (grouping), '%'
// (times 100) and literal characters that stay where they stand (a backslash escapes one, quotes enclose
// several), such as "0", "0.00", "#,##0", "##.##", "### ###" (1500 gives "1 500"); sections (';') and
// exponents are not read. As in C#, a float is first taken to 7 significant digits and a double to 15,
// then rounded half away from zero; a value that rounds to zero shows no minus sign. A locale's own thousands separator may be given in place of ",".
class NumberFormat {
public:
    static std::string Format(double value, std::string_view format, std::string_view groupSeparator = ",");
    static std::string Format(float value, std::string_view format, std::string_view groupSeparator = ",");
    // Integers are exact at any size.
    static std::string Format(int64_t value, std::string_view format, std::string_view groupSeparator = ",");
    static std::string Format(int32_t value, std::string_view format, std::string_view groupSeparator = ",") {
        return Format(static_cast<int64_t>(value), format, groupSeparator);
    }

    // Shortest text that reads back as the same value ("0.5", "1", "4.99").
    static std::string Shortest(double value);
    static std::string Shortest(float value);

    // TimeSpan "g" of a number of seconds (rounded to milliseconds): [-][d:]h:mm:ss[.fffffff] with
    // the fraction trimmed of trailing zeros and left out when zero. 62.5 gives "0:01:02.5".
    static std::string TimeSpanG(double seconds);
    // "mm:ss" of whole seconds: total minutes (two digits at least) and seconds; negative reads 00:00.
    static std::string MinutesSeconds(double seconds);
};

}  // namespace platform
