#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"
#include "state/NitroBoost/BotInfo2.h"

namespace state {

// Nitro-tournament progress, saved with the game-play data. A tournament is two heats (8 cars, then a
// final of 4); the next one opens 4 player levels later and at least 5 minutes after the last one ended.
class BoostNitroGamePlayData {
public:
    static constexpr int32_t kLevelsPerTournament = 4;
    static constexpr int64_t kWaitTicks = 3'000'000'000;  // 300 s

    // Reads the stored level plus LoopLevel; writes the stored level.
    int32_t CurrentLevel() const { return currentLevel + loopLevel; }
    void SetCurrentLevel(int32_t value) { currentLevel = value; }
    bool IsRestart() const { return isRestart; }
    void SetIsRestart(bool value) { isRestart = value; }
    int32_t CurrentIndex() const { return currentIndex; }
    void SetCurrentIndex(int32_t value) { currentIndex = value; }
    int32_t DisplayLevel() const { return displayLevel; }
    void SetDisplayLevel(int32_t value) { displayLevel = value; }
    bool IsPlaying() const { return isPlaying; }
    void SetIsPlaying(bool value) { isPlaying = value; }
    int32_t LoopLevel() const { return loopLevel; }
    void SetLoopLevel(int32_t value) { loopLevel = value; }
    const std::optional<std::vector<BotInfo2>>& CurrentInfo() const { return currentInfo; }
    void SetCurrentInfo(std::optional<std::vector<BotInfo2>> value) { currentInfo = std::move(value); }
    bool ShowTutorial() const { return showTutorial; }
    void SetShowTutorial(bool value) { showTutorial = value; }
    int64_t TimeUnlock() const { return timeUnlock; }
    void SetTimeUnlock(int64_t value) { timeUnlock = value; }
    int32_t NotificationLevel() const { return notificationLevel; }
    void SetNotificationLevel(int32_t value) { notificationLevel = value; }

    // The player level reaches the next tournament's, one is left and the wait is over.
    bool UnlockTournament(int32_t playerLevel, int32_t levelUnlock) const;
    // The player level at which the next tournament opens.
    int32_t GetLevelUnlock(int32_t levelUnlock) const;
    // Ticks left of the wait; negative once it is over.
    int64_t GetTimeUnlock() const;
    // Open, and its notice not yet shown for this tournament.
    bool CanShowNotification(int32_t playerLevel, int32_t levelUnlock) const;
    bool HasLevel() const;
    // A tournament ended, won or lost: the display level rises and the wait starts.
    void NextLevel(bool win);
    // Undoes the end of a lost tournament continued by advert.
    void BackUpLevel();
    // True for a first heat to resume; any other unfinished run is closed as lost.
    bool IsBackup();
    // Cars in the current heat.
    int32_t GetCurrentActiveCar() const;
    // "level-heat", an analytics label.
    std::string LevelToString() const;
    // The rank title of a tournament level; none beyond the last.
    static std::optional<std::string> GetNameChallengeByLevel(int32_t level);

    static const platform::JsonRecord<BoostNitroGamePlayData>& JsonMembers();

private:
    int32_t currentLevel = 0;                        // tournaments won
    bool isRestart = false;                          // the run was resumed after a lost heat
    int32_t currentIndex = 0;                        // heat: 0 first, 1 the final
    int32_t displayLevel = 0;                        // tournaments finished
    bool isPlaying = false;                          // a run is in progress
    int32_t loopLevel = 0;                           // added to the level on reads and wins
    std::optional<std::vector<BotInfo2>> currentInfo;  // the running tournament's opponents
    bool showTutorial = false;                       // the tutorial has been shown
    int64_t timeUnlock = 0;                          // UTC ticks when the last tournament ended; 0: no wait
    int32_t notificationLevel = -1;                  // display level of the last new-tournament notice
};

}  // namespace state
