#pragma once

#include <memory>
#include <string>

#include "ads/Core/Ads/IRemoveAdsStatus.h"
#include "ads/InAppAdvertising/IAdConfig.h"
#include "dashboard/Builder/IDevFunc_Build_DataAsset.h"
#include "state/GameInfo/GameInfoData.h"
#include "state/GameInfo/IPlayerInfo.h"
#include "state/GameInfo/IStarterPackController.h"
#include "state/PlayerData/PlayerElementDataSO.h"

namespace state {

class GameRemoteDataSO;
class UserSegmentationDataSO;

// Binds the game-information part of the player save and offers it to the ad policy, the store and
// the knock-out screens. Before the save is loaded the readers answer the defaults and the writers
// do nothing.
class GameInfoDataSO : public PlayerElementDataSO<GameInfoData>,
                       public IStarterPackController,
                       public IPlayerInfo,
                       public Kestrun::IAdConfig,
                       public Morvik::Advertisement::IRemoveAdsStatus,
                       public dashboard::IDevFunc_Build_DataAsset {
public:
    using PlayerElementDataSO::PlayerElementDataSO;

    // Follows the remote updates for the user segment.
    void OnObjectEnabled() override;
    void OnDisable() override;
    void Initialization(engine::Object* parent) override;

    std::shared_ptr<StarterPackData> GetStarterPackData() override;
    std::shared_ptr<StarterPackData> CreateNewPack() override;
    void PriceStarterPack() override;
    bool IsEnableRemoveAds() const override;
    // The saved name, or the localised "player" when it is empty.
    std::string GetPlayerName() const override;
    std::string GetFlag() const override;
    int32_t FullAdsCount() const override;
    void SetFullAdsCount(int32_t value) override;
    int32_t Session() const override;
    int32_t DayActive() const override;
    bool Fire_firstRewardCPA() const override;
    int32_t RewardAdsCount() const override;
    void SetRewardAdsCount(int32_t value) override;
    bool IsRemoveAds() const override;
    // Registers "SetSession1".
    void DevFunc_Build_DataAsset() override;

    // A new player record was created in this run.
    static bool IsNewUser();
    static void SetIsNewUser(bool value);

    // The segment's reward table: segment 1 when remote segmentation is on and the first-reward flag is set.
    void UpdateUserSegmentData();

    // ------------------------------------------------------------------ set in the asset
    engine::Ref<UserSegmentationDataSO> m_UserSegmentationDataSO;
    engine::Ref<GameRemoteDataSO> m_GameRemoteDataSO;

private:
    // The bound record, or the defaults before loading.
    const GameInfoData& Record() const;
};

}  // namespace state
