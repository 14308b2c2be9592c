/*
 * Runs the results step after a race. Activation refreshes the shared cash table first, because
 * every later reward lookup reads it, then updates the difficulty, the key marks and the battle
 * pass. The cash is not paid at that point: the payment is a callback handed to the ranking
 * animation, which OnShow starts once the show motion has ended. Release passes control back to
 * the manager stored at activation.
 */
#include "race/Results/LevelCompletedView.h"

#include <algorithm>

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "engine/core/ResettableState.h"
#include "engine/tween/Sequence.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Player/PlayerCarController.h"
#include "race/Results/AnimationLevelComplete.h"
#include "race/Results/RewardKeyUI.h"
#include "state/BattlePass/BattlePassDataSO.h"
#include "state/BattlePass/ItemBattlePass.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GameInfo/UserSegmentationData.h"
#include "state/GamePlay/GamePlayDataSO.h"

namespace race {
namespace {

// The amounts start from a default-built segmentation record, so places have a reward even before
// a player's own table is copied in.
struct WinCashTable {
    std::vector<int32_t> amounts = state::UserSegmentationData().WinCashAmount;  // cash by place
};

constexpr int32_t kLastPlace = 8;

// A missing manager or car counts as place 8, so the caller still gets a usable place. Ranks are
// held to 1 to 8: 0 becomes 1 and 11 becomes 8.
int32_t PlayerPlace(const GamePlayManager* manager) {
    if (manager && manager->playerCar) return std::clamp(manager->playerCar->rank, 1, kLastPlace);
    return kLastPlace;
}

}  // namespace

std::vector<int32_t>& LevelCompletedView::WinCashAmount() {
    return engine::ResettableState<WinCashTable>().amounts;
}

int32_t LevelCompletedView::GetRewardByRank(int32_t rank) {
    const std::vector<int32_t>& table = WinCashAmount();
    if (table.empty()) return 0;
    const int32_t last = static_cast<int32_t>(table.size()) - 1;
    // Places count from 1 and entries from 0. With five entries, place 2 reads entry 1, place 6
    // reads entry 4 and place 0 reads entry 0.
    return table[static_cast<size_t>(std::clamp(rank - 1, 0, last))];
}

void LevelCompletedView::OnActiveWithData(const std::any& data) {
    GamePlayManager* manager = Convert<GamePlayManager*>(data).value_or(nullptr);
    m_Manager = manager;
    // If any link to the segment data is null, the table keeps what it held before.
    if (m_GameInfoData && m_GameInfoData->Data() && m_GameInfoData->Data()->UserSegmentData())
        WinCashAmount() = m_GameInfoData->Data()->UserSegmentData()->WinCashAmount;

    const int32_t place = PlayerPlace(manager);
    const int32_t currentLevel = m_GamePlayData ? m_GamePlayData->CurrentLevel() : 0;
    if (currentLevel > kFirstDifficultyLevel && m_LevelDifficulty)
        m_LevelDifficulty->CompletedNormalLevel(place);

    if (m_RewardKeyUI) m_RewardKeyUI->UIUpdate();
    if (m_AnimationCompleted) {
        state::FinanceDataSO* finance = m_FinanceData;
        // The callback captures the finance pointer and the place, not the view. The amount is
        // looked up when the callback runs, from the table as it is then.
        m_AnimationCompleted->LoadData(
            manager,
            [finance, place] {
                if (!finance) return std::vector<core::UiUpdateKey>{};
                return finance
                    ->IncreaseFinanceWithUiUpdateKey(state::FinanceType::Cash, GetRewardByRank(place),
                                                     "level_completed", "level")
                    .value_or(std::vector<core::UiUpdateKey>{});
            },
            nullptr);
    }
    AddBattlePassPoint(currentLevel);
}

void LevelCompletedView::AddBattlePassPoint(int32_t currentLevel) {
    if (currentLevel <= kFirstBattlePassLevel || !m_GamePlayData || !m_BattlePassData) return;
    const auto& record = m_GamePlayData->Data();
    const auto& season = record ? record->BattlePassData() : nullptr;
    if (!season || !season->batlePass) return;
    const std::optional<engine::DateTime> end = core::DateTimeUtilities::ToTime(season->timeEndBattlePass);
    // An end time that cannot be parsed earns no point, and an end equal to the current time
    // already counts as over.
    if (!end || *end <= core::Clock::UtcNow()) return;
    if (season->batlePass->level_batlepass >= m_BattlePassData->GetTotalLevel()) return;
    season->batlePass->IncreaseExp(1);
}

void LevelCompletedView::OnShow() {
    if (!m_ShowMotion) {
        if (m_AnimationCompleted) m_AnimationCompleted->OnShow();
        return;
    }
    m_ShowMotion->Execute().OnComplete([self = engine::Ref<LevelCompletedView>(this)] {
        if (self && self->m_AnimationCompleted) self->m_AnimationCompleted->OnShow();
    });
}

void LevelCompletedView::OnHide() {
    // Without a motion the completion step runs at once, since no tween would call it later.
    if (!m_HideMotion) {
        OnHideCompleted();
        return;
    }
    m_HideMotion->Execute().OnComplete([self = engine::Ref<LevelCompletedView>(this)] {
        if (self) self->OnHideCompleted();
    });
}

void LevelCompletedView::OnRelease(bool /*isReleaseImmediately*/) {
    if (m_Manager) m_Manager->HandleCompleted();
}

}  // namespace race
