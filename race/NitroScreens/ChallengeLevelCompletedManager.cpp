#include "race/NitroScreens/ChallengeLevelCompletedManager.h"

#include <array>

#include "flow/ElementScripts/PopupRemoveAdsElement.h"

namespace race {

namespace {
constexpr int32_t kOtherReward = 100;
constexpr std::array<int32_t, 8> kFirstHeatRewards = {300, 200, 150, 120, 100, 100, 100, 100};
constexpr std::array<int32_t, 8> kFinalHeatRewards = {500, 300, 250, 220, 100, 100, 100, 100};
constexpr int32_t kCarsGoingOn = 4;  // of heat 0
}  // namespace

int32_t ChallengeLevelCompletedManager::GetReward(int32_t heatIndex, int32_t rank) {
    if (rank < 1 || rank > 8) return kOtherReward;
    const size_t at = static_cast<size_t>(rank - 1);
    if (heatIndex == 0) return kFirstHeatRewards[at];
    if (heatIndex == 1) return kFinalHeatRewards[at];
    return kOtherReward;
}

ChallengeLevelCompletedManager::HeatOutcome ChallengeLevelCompletedManager::MoveRecordOn(
    state::BoostNitroGamePlayData& record, int32_t rank) {
    HeatOutcome outcome;
    outcome.isPlayerLose = record.CurrentIndex() == 0 && rank > kCarsGoingOn;
    outcome.currentIndexBackup = record.CurrentIndex();
    if (outcome.isPlayerLose) {
        record.SetCurrentIndex(0);
    } else {
        record.SetCurrentIndex(record.CurrentIndex() + 1);
        if (outcome.currentIndexBackup == 0) Travion::PopupRemoveAdsElement::ForceShow();
    }
    outcome.nextLost = record.IsRestart();
    if (!outcome.isPlayerLose && record.CurrentIndex() > 1) {
        record.NextLevel(true);
        record.SetCurrentIndex(0);
        outcome.nextLevel = true;
        record.SetCurrentInfo(std::nullopt);
    }
    if (outcome.isPlayerLose) {
        record.NextLevel(false);
        record.SetCurrentInfo(std::nullopt);
    }
    record.SetIsPlaying(false);
    return outcome;
}

}  // namespace race
