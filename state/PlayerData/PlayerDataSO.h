#pragma once

#include <any>
#include <memory>

#include "dashboard/Builder/IDevFunc_Build_DataAsset.h"
#include "engine/core/Object.h"
#include "state/DataSystem/GameLocalSyncData.h"
#include "state/PlayerData/PlayerData.h"

namespace state {

class FinanceDataSO;
class GamePlayDataSO;
class GameInfoDataSO;
class StreetRacingDataSO;

// Owns the player save: loads it (or creates and saves the defaults), binds the four part assets to it
// and saves it on request.
class PlayerDataSO : public GameLocalSyncData, public dashboard::IDevFunc_Build_DataAsset {
public:
    using GameLocalSyncData::GameLocalSyncData;

    void OverriderData(const std::any&) override {}
    void LoadData() override;
    void SaveData() override;
    void OnObjectEnabled() override;

    // The loaded record; none before loading. Shared with the analytics snapshot.
    const std::shared_ptr<PlayerData>& Data() const { return m_Data; }
    state::GamePlayDataSO* GamePlayData() const;
    // Binds the part assets: wallet, game play, game info, street racing.
    void InitSubData();
    // Registers the player's developer entries.
    void DevFunc_Build_DataAsset() override;

    // ------------------------------------------------------------------ set in the asset
    engine::Ref<FinanceDataSO> m_FinanceData;
    engine::Ref<state::GamePlayDataSO> m_GamePlayData;
    engine::Ref<GameInfoDataSO> m_GameInfoData;
    engine::Ref<StreetRacingDataSO> m_StreetRacingData;

private:
    // Flips the saved remove-ads flag, with its toast and the banner.
    void ToggleAds();
    // Logs the record as indented JSON.
    void ShowPlayerData() const;

    std::shared_ptr<PlayerData> m_Data;  // the loaded record
    bool m_IsSavingData = false;         // a save runs
    bool m_IsLoadingData = false;        // a load runs
};

}  // namespace state
