#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "platform/json/JsonRecord.h"
#include "state/Economic/EconomicContent.h"

namespace state {

// The weekly one-against-one event, saved inside the feature data: the week's end, the win streak, the
// chests opened and the four chest prizes. The week is timed on the device's UTC clock.
class KnockOutData {
public:
    // The streak milestones of the three chests.
    static constexpr std::array<int32_t, 3> POINT_TARGET{2, 5, 10};
    // Prizes of a week: one each for chests 0 and 1, two for chest 2.
    static constexpr size_t kPrizeCount = 4;

    static const platform::JsonRecord<KnockOutData>& JsonMembers();

    // The date plus the days to the next such weekday strictly after it.
    static engine::DateTime GetCurrent(const engine::DateTime& date, engine::DayOfWeek dayOfWeek);

    // A new event week: ends the next Thursday 00:00 UTC, streak and chests back to 0, new prizes.
    void ResetData();
    // Draws the four prizes.
    void GenerateEconomicContent();
    // Renews the week once it has ended, or when the record lacks prizes; answers whether it renewed.
    bool ShowPopupRenew();
    // The same renewal check, then the time left in the week.
    engine::TimeSpan GetDurationTime();

    // A knock-out race begins: the streak drops to the milestone a loss leaves.
    void StartRace();
    // The race was won: the streak before it plus one.
    void WinGame();
    // The lost race is replayed: the streak before it comes back.
    void ResetLevel();

    // The current boss.
    void SetUpBotInfo(std::string name, std::string code);
    void GetBotInfo(std::string& name, std::string& code) const;
    void GetCurrentProgress(int32_t& streak, int32_t& opened) const;
    // Chest `index` (0 to 2) is opened.
    void Claim(int32_t index);
    // The prizes of a chest: 0 and 1 one each, 2 the last two; any other index the first.
    std::vector<EconomicContent> GetRewardContent(int32_t index) const;

private:
    bool HasAllPrizes() const { return economicContents && economicContents->size() >= kPrizeCount; }

    int64_t id = 0;                  // packed UTC stamp: end of the event week (a Thursday 00:00)
    int32_t currentPoint = 0;        // the win streak
    int32_t currentRewardIndex = 0;  // milestone chests opened this week
    bool needShowTutorial = false;   // kept as saved
    std::optional<std::vector<EconomicContent>> economicContents;  // the week's four chest prizes

    // Not saved:
    std::string botName;     // the current boss
    std::string botFlag;     // the boss's flag code
    int32_t cachePoint = 0;  // milestone the streak fell back to at race start
    int32_t cacheLevel = 0;  // streak before the running race
};

}  // namespace state
