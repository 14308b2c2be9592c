/*
 * Tracks progress through the nitro tournaments: which one is next, when it opens and what becomes
 * of one that was interrupted. NextLevel closes a tournament and stamps the time, and
 * UnlockTournament measures the wait from that stamp. A close raises displayLevel whatever the
 * result, and with it the player level needed, while currentLevel moves on a win and is checked
 * against the number of tournaments.
 */
#include "state/NitroBoost/BoostNitroGamePlayData.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

#include "core/GameUtilities/Clock.h"
#include "state/LevelCollection/LevelCollectionSO.h"
#include "state/StarterPack/PackUtilities.h"

namespace state {
namespace {

constexpr std::array<const char*, 12> kChallengeNames = {
    "BEGINNER", "NOVICE", "AMATEUR", "INTERMEDIATE", "ADVANCED", "EXPERT",
    "PROFESSIONAL", "MASTER", "GURU", "VETERAN", "MESTRO", "WIZARD"};

int64_t UtcTicks() { return core::Clock::UtcNow().Ticks(); }

// a - b, held at the int64 range (a saved stamp may hold anything).
int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Subtracting can pass the top only when b is negative and the bottom only when b is positive,
    // so the sign of b picks the limit.
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

bool BoostNitroGamePlayData::UnlockTournament(int32_t playerLevel, int32_t levelUnlock) const {
    return playerLevel >= GetLevelUnlock(levelUnlock) && HasLevel() &&
           SaturatingSub(UtcTicks(), timeUnlock) > kWaitTicks;
}

int32_t BoostNitroGamePlayData::GetLevelUnlock(int32_t levelUnlock) const {
    // Computed in 64 bits so that a large saved displayLevel cannot overflow the product; the
    // clamp then makes the cast back fit. At displayLevel 0 the result is levelUnlock itself.
    const int64_t level = int64_t{levelUnlock} + int64_t{kLevelsPerTournament} * displayLevel;
    return static_cast<int32_t>(std::clamp<int64_t>(level, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int64_t BoostNitroGamePlayData::GetTimeUnlock() const {
    // The ticks still to wait, zero or less once the wait is over. With a stamp of 100, a wait of
    // 50 and a clock at 130, this is 100 - 80 = 20.
    return SaturatingSub(timeUnlock, SaturatingSub(UtcTicks(), kWaitTicks));
}

bool BoostNitroGamePlayData::CanShowNotification(int32_t playerLevel, int32_t levelUnlock) const {
    // Setting notificationLevel to displayLevel silences the notification until NextLevel raises
    // displayLevel again.
    return UnlockTournament(playerLevel, levelUnlock) && notificationLevel < displayLevel;
}

bool BoostNitroGamePlayData::HasLevel() const { return currentLevel < LevelCollectionSO::TOTAL_NITRO_LEVEL(); }

void BoostNitroGamePlayData::NextLevel(bool win) {
    if (win) {
        // A win from level 2 leads to 3 with loopLevel 0 and to 4 with loopLevel 1. After a loss
        // currentLevel stays, so the same tournament comes round again.
        currentLevel += loopLevel + 1;
        PackUtilities::WinNitroMode();
    }
    isRestart = false;
    displayLevel += 1;
    timeUnlock = UtcTicks();
}

void BoostNitroGamePlayData::BackUpLevel() {
    // With the stamp at 0 the elapsed time is the whole UTC tick count, so the wait no longer
    // holds the tournament back.
    timeUnlock = 0;
    displayLevel -= 1;
}

bool BoostNitroGamePlayData::IsBackup() {
    if (!isPlaying) return false;
    // A run still at index 0 and not restarted is kept as it is. Any other interrupted run is
    // closed below as a loss, so this query can change the saved state.
    if (currentIndex == 0 && !isRestart) return true;
    currentIndex = 0;
    currentInfo.reset();
    // Cleared so that a second call returns at the first check and the loss is counted once.
    isPlaying = false;
    NextLevel(false);
    return false;
}

int32_t BoostNitroGamePlayData::GetCurrentActiveCar() const { return currentIndex == 0 ? 8 : 4; }

std::string BoostNitroGamePlayData::LevelToString() const { return fmt::format("{}-{}", currentLevel, currentIndex); }

std::optional<std::string> BoostNitroGamePlayData::GetNameChallengeByLevel(int32_t level) {
    // Levels 0 to 11 have a name; the check keeps others from reading outside the array.
    if (level < 0 || level >= static_cast<int32_t>(kChallengeNames.size())) return std::nullopt;
    return kChallengeNames[static_cast<size_t>(level)];
}

const platform::JsonRecord<BoostNitroGamePlayData>& BoostNitroGamePlayData::JsonMembers() {
    using R = BoostNitroGamePlayData;
    // Built on the first call and shared afterwards. The names are the keys of the saved record,
    // so renaming one would leave its stored value unread.
    static const auto members = platform::JsonRecord<R>()
                                    .Property("CurrentLevel", &R::CurrentLevel, &R::SetCurrentLevel)
                                    .Property("IsRestart", &R::IsRestart, &R::SetIsRestart)
                                    .Property("CurrentIndex", &R::CurrentIndex, &R::SetCurrentIndex)
                                    .Property("DisplayLevel", &R::DisplayLevel, &R::SetDisplayLevel)
                                    .Property("IsPlaying", &R::IsPlaying, &R::SetIsPlaying)
                                    .Property("LoopLevel", &R::LoopLevel, &R::SetLoopLevel)
                                    .Property("CurrentInfo", &R::CurrentInfo, &R::SetCurrentInfo)
                                    .Property("ShowTutorial", &R::ShowTutorial, &R::SetShowTutorial)
                                    .Property("TimeUnlock", &R::TimeUnlock, &R::SetTimeUnlock)
                                    .Property("NotificationLevel", &R::NotificationLevel, &R::SetNotificationLevel);
    return members;
}

}  // namespace state
