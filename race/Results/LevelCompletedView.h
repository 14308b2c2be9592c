#pragma once

#include <cstdint>
#include <vector>

#include "core/Motion/MotionContainer.h"
#include "engine/core/Object.h"
#include "flow/Runtime/Components/TravionUICanvasWithAnimation.h"

namespace state {
class BattlePassDataSO;
class FinanceDataSO;
class GameInfoDataSO;
class GamePlayDataSO;
}  // namespace state

namespace race {

class AnimationLevelComplete;
class GamePlayManager;
class LevelDifficultySO;
class RewardKeyUI;

// The results screen of a normal level race: pays the place's cash, feeds the difficulty and the battle
// pass, and plays the ranking's climb; its release continues the director's end-of-race chain.
class LevelCompletedView : public Travion::TravionUICanvasWithAnimation {
public:
    static constexpr int32_t kFirstDifficultyLevel = 3;   // current levels above this feed the difficulty
    static constexpr int32_t kFirstBattlePassLevel = 10;  // current levels above this earn the pass point

    // Cash by place, replaced by the player segment's table at every activation.
    static std::vector<int32_t>& WinCashAmount();
    // The table's entry of a place; places beyond it get its last entry, an empty table 0.
    static int32_t GetRewardByRank(int32_t rank);

    void OnActiveWithData(const std::any& data) override;
    void OnRelease(bool isReleaseImmediately) override;
    void OnKeyBack() override {}

    // ------------------------------------------------------------------ set in the template
    state::GamePlayDataSO* m_GamePlayData = nullptr;
    state::GameInfoDataSO* m_GameInfoData = nullptr;
    state::FinanceDataSO* m_FinanceData = nullptr;
    state::BattlePassDataSO* m_BattlePassData = nullptr;
    LevelDifficultySO* m_LevelDifficulty = nullptr;
    engine::Ref<RewardKeyUI> m_RewardKeyUI;
    engine::Ref<AnimationLevelComplete> m_AnimationCompleted;
    engine::Ref<core::MotionContainer> m_ShowMotion;  // fades the screen in
    engine::Ref<core::MotionContainer> m_HideMotion;  // moves it out

    // ------------------------------------------------------------------ state
    engine::Ref<GamePlayManager> m_Manager;  // the director whose chain goes on at release

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void AddBattlePassPoint(int32_t currentLevel);
};

}  // namespace race
