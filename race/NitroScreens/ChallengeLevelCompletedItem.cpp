#include "race/NitroScreens/ChallengeLevelCompletedItem.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace race {

namespace {

// "##.##": up to two decimals, no zero before the point and no point without decimals.
std::string UpToTwoDecimals(double value) {
    const int64_t hundredths = std::llround(std::fabs(value) * 100.0);
    std::string text = value < 0 && hundredths != 0 ? "-" : "";
    if (hundredths / 100 != 0) text += std::to_string(hundredths / 100);
    const int64_t fraction = hundredths % 100;
    if (fraction != 0) text += fraction % 10 == 0 ? fmt::format(".{}", fraction / 10) : fmt::format(".{:02}", fraction);
    return text;
}

}  // namespace

std::string ChallengeLevelCompletedItem::FormatTime(float seconds) {
    const auto wholeSeconds = static_cast<int64_t>(seconds);
    if (wholeSeconds < 60) return UpToTwoDecimals(seconds);
    const int64_t minutes = wholeSeconds / 60;
    return fmt::format("{:02}:{}", minutes, UpToTwoDecimals(double{seconds} - 60.0 * static_cast<double>(minutes)));
}

}  // namespace race
