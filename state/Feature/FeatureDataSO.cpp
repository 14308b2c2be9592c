/*
 * Loads, completes and saves the feature record held in data, and creates the run's wheel on
 * demand. Two flags keep a load and a save from running inside each other. The part accessors give
 * null until LoadData has run.
 */
#include "state/Feature/FeatureDataSO.h"

#include "engine/log/Debug.h"
#include "state/DataSystem/PersistentDataUtilities.h"

namespace state {

void FeatureDataSO::OnObjectEnabled() {
    GameLocalSyncData::OnObjectEnabled();
    isSavingData = false;
    isLoadingData = false;
}

void FeatureDataSO::LoadData() {
    if (isLoadingData || isSavingData) return;
    isLoadingData = true;
    std::optional<FeatureData> stored = PersistentDataUtilities::Load<FeatureData>(GetMode(), m_Path);
    const bool nothingStored = !stored;
    data = std::make_shared<FeatureData>(nothingStored ? FeatureData() : std::move(*stored));
    if (!data->knockOutData) data->knockOutData = std::make_shared<state::KnockOutData>();
    if (!data->rewardChest) data->rewardChest = std::make_shared<RewardChestData>();
    if (!data->gift) data->gift = std::make_shared<GiftFeatureData>();
    isLoadingData = false;
    // SaveData returns at once while isLoadingData is set, so the flag has to drop first. Only a
    // missing record is written back here; parts filled into an existing one wait for the next
    // save.
    if (nothingStored) SaveData();
}

state::LuckyWheel* FeatureDataSO::LuckyWheel() {
    if (!luckyWheel) luckyWheel = std::make_unique<state::LuckyWheel>();
    return luckyWheel.get();
}

void FeatureDataSO::SaveData() {
    if (isLoadingData || isSavingData) return;
    if (!data) {
        engine::Debug::LogError("FeatureData == null");
        return;
    }
    isSavingData = true;
    PersistentDataUtilities::Save(*data, GetMode(), m_Path);
    isSavingData = false;
}

}  // namespace state
