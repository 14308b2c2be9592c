#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"

namespace race {

// The challenge chooser: one card per challenge mode with its state and countdown.
class PopupChallengeManager {
public:
    // The nitro cool-down's ticks left read as a time of day: "hh:mm:ss" when its hour is above 0, else
    // "mm:ss".
    static std::string NitroCountdownText(int64_t ticks);
    // The time left until street racing opens: "mm:ss" under an hour, else "h:mm:ss" of whole hours.
    static std::string StreetCountdownText(engine::TimeSpan left);
};

}  // namespace race
