#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/json/JsonRecord.h"
#include "state/BattlePass/BattlePassData.h"
#include "state/Garage/VehicleArchivedData.h"
#include "state/NitroBoost/BoostNitroGamePlayData.h"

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
    const std::shared_ptr<state::VehicleArchivedData>& VehicleArchivedData() const { return vehicleArchivedData; }
    void SetVehicleArchivedData(std::shared_ptr<state::VehicleArchivedData> value) {
        vehicleArchivedData = std::move(value);
    }
    const std::shared_ptr<state::BattlePassData>& BattlePassData() const { return battlePassData; }
    void SetBattlePassData(std::shared_ptr<state::BattlePassData> value) { battlePassData = std::move(value); }
    const std::shared_ptr<state::BoostNitroGamePlayData>& BoostNitroGamePlayData() const {
        return boostNitroGamePlayData;
    }
    void SetBoostNitroGamePlayData(std::shared_ptr<state::BoostNitroGamePlayData> value) {
        boostNitroGamePlayData = std::move(value);
    }

    // Hands on to the ownership record, when there is one.
    void OnBeforeSerialize();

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
    std::shared_ptr<state::VehicleArchivedData> vehicleArchivedData;        // garage ownership, created at load
    std::shared_ptr<state::BattlePassData> battlePassData;                  // battle-pass season, created at load
    std::shared_ptr<state::BoostNitroGamePlayData> boostNitroGamePlayData;  // nitro tournament, created at load
};

}  // namespace state
