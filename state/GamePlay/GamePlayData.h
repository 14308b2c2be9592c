#pragma once

#include <cstdint>
#include <functional>

#include "platform/json/JsonRecord.h"

namespace state {

// The player's progress, saved with the player.
class GamePlayData {
public:
    int32_t Level() const { return level; }
    // Stores the level, then announces it through onLevelChange when bound.
    void SetLevel(int32_t value);
    int32_t KnockOutLevel() const { return knockOutLevel; }
    void SetKnockOutLevel(int32_t value) { knockOutLevel = value; }
    bool FreeNitro() const { return freeNitro; }
    void SetFreeNitro(bool value) { freeNitro = value; }
    bool FreeShield() const { return freeShield; }
    void SetFreeShield(bool value) { freeShield = value; }
    bool ShowDaily() const { return showDaily; }
    void SetShowDaily(bool value) { showDaily = value; }
    bool ShowFirstUpgrade() const { return showFirstUpgrade; }
    void SetShowFirstUpgrade(bool value) { showFirstUpgrade = value; }
    bool GetFreeKey() const { return getFreeKey; }
    void SetGetFreeKey(bool value) { getFreeKey = value; }
    bool DisableSlowMotionKey() const { return disableSlowMotionKey; }
    void SetDisableSlowMotionKey(bool value) { disableSlowMotionKey = value; }
    uint8_t KeyCollect() const { return keyCollect; }
    void SetKeyCollect(uint8_t value) { keyCollect = value; }

    static const platform::JsonRecord<GamePlayData>& JsonMembers();

    std::function<void()> onLevelChange;  // bound by the game-play asset; never saved

private:
    int32_t level = 1;                  // current level, 1-based
    int32_t knockOutLevel = 0;          // knock-out levels played
    bool freeNitro = false;             // the free nitro has been taken
    bool freeShield = false;            // the free shield has been taken
    bool showDaily = false;             // the home screen's daily-reward button has been used
    bool showFirstUpgrade = false;      // kept as saved
    bool getFreeKey = false;            // the free key has been taken
    bool disableSlowMotionKey = false;  // the key pickup's slow-motion hint has been raised
    uint8_t keyCollect = 0;             // keys collected toward the key reward
};

}  // namespace state
