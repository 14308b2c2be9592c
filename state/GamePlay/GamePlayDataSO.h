#pragma once

#include <string_view>

#include "core/EventChannels/Channels.h"
#include "dashboard/Builder/IDevFunc_Build_DataAsset.h"
#include "state/GamePlay/GamePlayData.h"
#include "state/Garage/ICurrentVehicleAdsCount.h"
#include "state/PlayerData/PlayerElementDataSO.h"

namespace state {

class EconomicDataSO;
class PlayerVehicle;
class BattlePassDataSO;

// Binds the progress part of the player save: repairs its sub-records at load, announces level changes
// and offers the ownership operations of advert-unlocked cars.
class GamePlayDataSO : public PlayerElementDataSO<GamePlayData>,
                       public ICurrentVehicleAdsCount,
                       public dashboard::IDevFunc_Build_DataAsset {
public:
    using PlayerElementDataSO::PlayerElementDataSO;

    void Initialization(engine::Object* parent) override;

    // Before the save is loaded, a new record's values.
    int32_t CurrentLevel() const { return data ? data->Level() : GamePlayData().Level(); }
    int32_t CurrentKnockOutLevel() const {
        return data ? data->KnockOutLevel() : GamePlayData().KnockOutLevel();
    }
    VehicleArchivedData* Vehicle() const { return data ? data->VehicleArchivedData().get() : nullptr; }
    // The nitro tournament record; none before the save is loaded.
    BoostNitroGamePlayData* BoostNitro() const { return data ? data->BoostNitroGamePlayData().get() : nullptr; }
    int32_t GetCurrentVehicleAdsCount(std::string_view id) const override;
    bool UnlockVehicleByAds(std::string_view id, int32_t cost) override;
    // Bound to the record's onLevelChange: the channel hears the level as text, then the user property.
    void OnLevelChange();
    // The developer entries: levels, nitro record, unlock all, and the race and HUD switches.
    void DevFunc_Build_DataAsset() override;

    // ------------------------------------------------------------------ set in the asset
    EconomicDataSO* m_EconomicData = nullptr;                    // the four vehicle databases
    PlayerVehicle* _playerVehicle = nullptr;                     // the selection
    BattlePassDataSO* m_BattlePassData = nullptr;                // the pass table
    core::StringEventChannelSO* m_LevelChangeChannel = nullptr;  // hears each new level

private:
    void VerifyBattlePassData();
    // The dashboard's level entry: at least 1; then difficulty, home, race director and home screen.
    void DevSetLevel(std::string_view text);
    void DevSetLevelNitro(std::string_view text);
    void DevSetIndexNitro(std::string_view text);
    void DevUnlockAllCar();
};

}  // namespace state
