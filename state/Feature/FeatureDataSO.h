#pragma once

#include <any>
#include <memory>

#include "state/DataSystem/GameLocalSyncData.h"
#include "state/Feature/FeatureData.h"
#include "state/Feature/LuckyWheel.h"

namespace state {

// Owns the feature save: loads it, fills missing parts with defaults and saves it on request.
class FeatureDataSO : public GameLocalSyncData {
public:
    using GameLocalSyncData::GameLocalSyncData;

    void OverriderData(const std::any&) override {}
    void LoadData() override;
    void SaveData() override;
    void OnObjectEnabled() override;

    GiftFeatureData* Gift() const { return data ? data->gift.get() : nullptr; }
    // The gift step runs only above this level.
    int32_t GiftLevelUnlock() const { return Gift() ? Gift()->levelUnlock : GiftFeatureData().levelUnlock; }
    RewardChestData* RewardChest() const { return data ? data->rewardChest.get() : nullptr; }
    state::KnockOutData* KnockOutData() const { return data ? data->knockOutData.get() : nullptr; }
    // The lucky wheel of this run, created on first use; the feature save holds none.
    state::LuckyWheel* LuckyWheel();

private:
    std::shared_ptr<FeatureData> data;  // the loaded record
    bool isSavingData = false;          // a save runs
    bool isLoadingData = false;         // a load runs
    std::unique_ptr<state::LuckyWheel> luckyWheel;  // the run's lucky wheel, none until asked for
};

}  // namespace state
