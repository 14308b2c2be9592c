#pragma once

#include <string>

namespace race {

// One row of the nitro heat's result screen.
class ChallengeLevelCompletedItem {
public:
    // A race time: "{0:##.##}" of the seconds below a minute, else "{0:00}:{1:##.##}" of minutes and the
    // seconds left.
    static std::string FormatTime(float seconds);
};

}  // namespace race
