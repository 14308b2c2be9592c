#include "race/Chooser/PopupChallengeManager.h"

#include <cmath>

#include <fmt/format.h>

namespace race {

std::string PopupChallengeManager::NitroCountdownText(int64_t ticks) {
    const engine::TimeSpan timeOfDay(ticks % engine::TimeSpan::TicksPerDay);
    if (timeOfDay.Hours() > 0) {
        return fmt::format("{:02}:{:02}:{:02}", timeOfDay.Hours(), timeOfDay.Minutes(), timeOfDay.Seconds());
    }
    return fmt::format("{:02}:{:02}", timeOfDay.Minutes(), timeOfDay.Seconds());
}

std::string PopupChallengeManager::StreetCountdownText(engine::TimeSpan left) {
    const auto hours = static_cast<int64_t>(std::floor(left.TotalHours()));
    if (hours <= 0) return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
    return fmt::format("{}:{:02}:{:02}", hours, left.Minutes(), left.Seconds());
}

}  // namespace race
