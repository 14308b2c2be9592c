/*
 * Keeps the save as four shared parts and exposes them twice: as whole objects for loading,
 * binding and JSON, and as single figures for analytics. Since the parts are shared pointers,
 * whoever holds one works on the same object that the next save writes. A part can be null, so
 * users of the getters must check before following the pointer.
 */
#pragma once

#include <memory>

#include "platform/json/JsonRecord.h"
#include "services/KestrunTracking/IPlayerRecords.h"
#include "state/Finance/FinanceData.h"
#include "state/GameInfo/GameInfoData.h"
#include "state/GamePlay/GamePlayData.h"
#include "state/StreetRacing/StreetRacingData.h"

namespace state {

// The player save: four parts, each absent until its asset creates it while loading.
class PlayerData final : public Kestrun::Tracking::IPlayerRecords {
public:
    // Inside the class this name means the getter, so the type has to be written with its
    // namespace.
    const std::shared_ptr<state::FinanceData>& FinanceData() const { return financeData; }
    // Replaces the pointer, not the contents: a holder of the former part keeps the old object,
    // and its later changes no longer reach this record.
    void SetFinanceData(std::shared_ptr<state::FinanceData> value) { financeData = std::move(value); }
    const std::shared_ptr<state::GamePlayData>& GamePlayData() const { return gamePlayData; }
    void SetGamePlayData(std::shared_ptr<state::GamePlayData> value) { gamePlayData = std::move(value); }
    const std::shared_ptr<state::GameInfoData>& GameInfoData() const { return gameInfoData; }
    void SetGameInfoData(std::shared_ptr<state::GameInfoData> value) { gameInfoData = std::move(value); }
    const std::shared_ptr<state::StreetRacingData>& StreetRacingData() const { return streetRacingData; }
    void SetStreetRacingData(std::shared_ptr<state::StreetRacingData> value) {
        streetRacingData = std::move(value);
    }

    // What the analytics snapshot reads; a missing part reads as its defaults.
    int32_t Level() const override;
    bool IsRemoveAds() const override;
    int32_t Cash() const override;
    int32_t FullAdsCount() const override;
    int32_t RewardAdsCount() const override;
    int32_t IapCount() const override;
    float IAPTotalValue() const override;

    static const platform::JsonRecord<PlayerData>& JsonMembers();

private:
    std::shared_ptr<state::FinanceData> financeData;            // the wallet
    std::shared_ptr<state::GamePlayData> gamePlayData;          // progress
    std::shared_ptr<state::GameInfoData> gameInfoData;          // counters and flags
    std::shared_ptr<state::StreetRacingData> streetRacingData;  // street-racing progress
};

}  // namespace state
