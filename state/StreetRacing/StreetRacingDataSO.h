#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "state/PlayerData/PlayerElementDataSO.h"
#include "state/StreetRacing/IStreetRacingCompleted.h"
#include "state/StreetRacing/StreetRacingData.h"

namespace dashboard {
class Dashboard_Input;
}  // namespace dashboard

namespace state {

// Street racing: one new level per UTC day once the player level allows it; races in between replay
// the last level.
class StreetRacingDataSO : public PlayerElementDataSO<StreetRacingData>, public IStreetRacingCompleted {
public:
    using PlayerElementDataSO::PlayerElementDataSO;

    void Initialization(engine::Object* parent) override;

    // At or above the unlock level, and the next new level has opened.
    bool IsUnlock(int32_t playerLevel, int32_t levelUnlock) const;
    // Time until the next new level opens (negative once open).
    engine::TimeSpan GetTimeUnlock() const;
    // A new level was started today: the next race replays it.
    bool IsReplay() const;
    // The street map to load.
    int32_t CurrentLevel(bool isReplay) const;
    // A race that is no replay starts: the next new level opens at the next UTC midnight.
    void StartRace();
    // Answers the new total of kilometres.
    float LevelCompleted(float km, bool isWin, bool isReplay) override;
    void ShowTutorial();
    bool CanShowTutorial() const;
    // The open-notice was shown: not again for 24 hours.
    void ShowPopupNotification();
    bool CanShowNotification(int32_t playerLevel, int32_t levelUnlock) const;
    // Sets up the developer input: a typed integer becomes the level, open at once.
    void SetLevel(dashboard::Dashboard_Input* input);
};

}  // namespace state
