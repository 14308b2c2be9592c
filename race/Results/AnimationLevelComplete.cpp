/*
 * Fills the results ranking and plays the player's climb through it as one timed sequence.
 * LoadData must come before OnShow, because it sets the player's index and the reward callback
 * that the show uses. OnShow builds the sequence through Execute, whose callbacks change the cup,
 * start the coins and finally release the screen. The counter updates returned by the reward wait
 * in m_UiUpdateKeys until ActiveUIUpdateKey runs them. OnDisable puts the rows, cup and finish
 * view back to their starting look.
 */
#include "race/Results/AnimationLevelComplete.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "flow/ElementScripts/LevelCompletedElement.h"
#include "flow/Runtime/GameCommand.h"
#include "race/Actors/CarPlaceInfoManager.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Player/PlayerCarController.h"
#include "race/Roster/CountryDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"

namespace race {
namespace {

constexpr int32_t kCupCount = 8;
constexpr engine::Vector3 kFinishHiddenScale{0.0f, 0.6f, 1.0f};

// The player's place in the race that ended; the last place when there is no player car.
int32_t PlayerPlace(GamePlayManager* manager) {
    // Clamping keeps the derived index within 0 to 7: a rank of 0 counts as 1, and 11 as 8.
    if (manager && manager->playerCar) return std::clamp(manager->playerCar->rank, 1, kCupCount);
    return kCupCount;
}

}  // namespace

// Takes the place minus one; an index outside the table, negative included, gives 3.
int32_t AnimationLevelComplete::CoinCount(int32_t playerIndex) {
    constexpr int32_t kCoins[] = {6, 5, 5, 4, 4};
    if (playerIndex >= 0 && playerIndex < static_cast<int32_t>(std::size(kCoins))) return kCoins[playerIndex];
    return 3;
}

void AnimationLevelComplete::OnEnable() {
    if (m_RewardCashAnimation) m_RewardCashAnimation->gameObject()->SetActive(false);
}

void AnimationLevelComplete::OnDisable() {
    if (m_EffectCup) m_EffectCup->SetActive(false);
    if (m_TapToContinue) m_TapToContinue->Hide();
    // The climb starts from last place, so the cup goes back to that one.
    SetCup(kCupCount);
    if (m_FinishView) m_FinishView->SetLocalScale(kFinishHiddenScale);
    for (const engine::Ref<RankViewItem>& row : m_RankItem) {
        if (row) row->Reset();
    }
    if (m_Player) m_Player->Reset();
}

void AnimationLevelComplete::LoadData(GamePlayManager* manager, GetReward getReward,
                                      engine::Transform* keyTarget) {
    m_KeyTarget = keyTarget;
    if (m_KeyImage) m_KeyImage->SetEnabled(keyTarget != nullptr);
    m_GetReward = std::move(getReward);
    m_PlayerIndex = PlayerPlace(manager) - 1;

    const CarPlaceInfoManager* places = manager ? manager->carPlaceInfoManager.Get() : nullptr;
    const int32_t rows = static_cast<int32_t>(m_RankItem.size());
    int32_t row = 0;
    // The index walks the roster, the player's slot included, while row counts filled rows, so
    // index may go one past the last row. With seven rows and the player third, index 2 is skipped
    // and the car at index 3 fills row 2, labelled 3. Cars behind the player thus start one place
    // too high, and the climb moves them down. A short roster leaves the remaining rows untouched.
    for (int32_t index = 0; places && index <= rows && row < rows; ++index) {
        if (index == m_PlayerIndex) continue;
        if (index >= static_cast<int32_t>(places->botInfo.size())) break;
        const BotInfo& bot = places->botInfo[static_cast<size_t>(index)];
        if (RankViewItem* item = m_RankItem[static_cast<size_t>(row)].Get())
            item->SetUp(bot.name, bot.flag.Get(), row + 1);
        ++row;
    }
    if (m_Player) {
        const std::string name =
            m_GameInfoData && m_GameInfoData->Data() ? m_GameInfoData->Data()->UserName() : "";
        m_Player->SetUp(name, countryData ? countryData->GetUserFlag() : nullptr, kCupCount);
    }
}

// Calls the reward callback on each show, so showing twice asks for the reward twice. Setting
// m_ActiveEffect again lets the counters run once for this show.
void AnimationLevelComplete::OnShow() {
    Execute();
    if (m_TapToContinue) m_TapToContinue->ShowEnableClick();
    m_ClickCount = 0;
    m_UiUpdateKeys = m_GetReward ? m_GetReward() : std::vector<core::UiUpdateKey>{};
    m_ActiveEffect = true;
}

engine::Tween AnimationLevelComplete::Execute() {
    // Ends an earlier climb first, so two sequences do not move the same rows.
    m_Sequence.Kill();
    m_Sequence = engine::Tweens::NewSequence();
    const engine::Ref<AnimationLevelComplete> self(this);
    float t = m_StartTime;
    auto* playerRect = m_Player ? m_Player->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    const int32_t lastRow = static_cast<int32_t>(m_RankItem.size()) - 1;
    // Runs from the bottom row up to the player's place. With seven rows and the player third, i
    // goes 6, 5, 4, 3, 2: five steps from eighth to third. A player in eighth place gets no steps,
    // and t stays at the start time.
    for (int32_t i = std::min(lastRow, kCupCount - 2); i >= m_PlayerIndex; --i) {
        if (RankViewItem* row = m_RankItem[static_cast<size_t>(i)].Get())
            m_Sequence.Insert(t, row->OnDownRank(m_DurationOnStep, m_EaseOnStep));
        if (playerRect && static_cast<size_t>(i) < m_PlayerRankPos.size()) {
            engine::Tween rise = engine::TweenAnchorPosY(playerRect, m_PlayerRankPos[static_cast<size_t>(i)],
                                                         m_DurationOnStep);
            rise.SetEase(m_EaseOnStepPlayer);
            m_Sequence.Insert(t, rise);
        }
        // Fires as the step ends, so the cup changes when the row arrives.
        m_Sequence.InsertCallback(t + m_DurationOnStep, [self] {
            if (self) self->OnRankUp();
        });
        t += m_DurationOnStep;
    }
    if (m_Player) {
        engine::Tween pop = engine::TweenScale(m_Player->transform(), m_ScaleSize, m_TimeScale);
        pop.SetEase(engine::Ease::InQuad);
        m_Sequence.Insert(m_StartTime, pop);
        engine::Tween back = engine::TweenScale(m_Player->transform(), engine::Vector3{1, 1, 1}, m_TimeScale);
        back.SetEase(engine::Ease::OutQuad);
        // Starts early enough to end with the climb: five steps of 0.3 seconds from 0 end at 1.5,
        // so a 0.2 second scale starts at 1.3. The lower bound avoids a negative time.
        m_Sequence.Insert(std::max(0.0f, t - m_TimeScale), back);
    }
    if (m_FinishView) {
        engine::Tween finish = engine::TweenScale(m_FinishView.Get(), 1.0f, kFinishScaleSeconds);
        finish.SetEase(engine::Ease::OutBack);
        m_Sequence.Insert(t, finish);
    }
    // Shares its time with the finish view's pop, so the coins set off as it opens.
    m_Sequence.InsertCallback(t, [self] {
        if (self) self->StartFlyIns();
    });
    // Appended rather than inserted at t, so the wait follows what is already in the sequence and
    // delays OnComplete.
    m_Sequence.AppendInterval(kCloseDelay);
    m_Sequence.OnComplete([self] {
        if (self) self->OnAnimationCompleted();
    });
    return m_Sequence;
}

// Targets and counts are set before Play so the motions start with this race's values. Without a
// key target, only the coins fly.
void AnimationLevelComplete::StartFlyIns() {
    if (m_KeyTarget && m_RewardKeyAnimation) {
        m_RewardKeyAnimation->target = m_KeyTarget;
        m_RewardKeyAnimation->gameObject()->SetActive(true);
        m_RewardKeyAnimation->Play();
    }
    if (m_RewardCashAnimation) {
        m_RewardCashAnimation->activeCount = CoinCount(m_PlayerIndex);
        m_RewardCashAnimation->gameObject()->SetActive(true);
        m_RewardCashAnimation->Play();
    }
}

void AnimationLevelComplete::OnRankUp() {
    if (!m_Player) return;
    m_Player->OnUpRankComplete();
    // Read after OnUpRankComplete, so the cup follows the rank the row holds once the step is
    // handled.
    SetCup(m_Player->currentRank);
}

void AnimationLevelComplete::OnAnimationCompleted() {
    if (m_TapToContinue) m_TapToContinue->Hide();
    Travion::GameCommand::Release<Travion::LevelCompletedElement>().Build();
}

void AnimationLevelComplete::OnClick_TapToContinue() {
    // Testing for equality makes the second tap finish the sequence while the third and later ones
    // do nothing.
    if (++m_ClickCount == kTapsToClose) m_Sequence.Complete(true);
}

void AnimationLevelComplete::ActiveUIUpdateKey() {
    if (!m_ActiveEffect) return;
    // Cleared before the updates run, so further calls in the same show return early and do not
    // count up again.
    m_ActiveEffect = false;
    for (const core::UiUpdateKey& key : m_UiUpdateKeys) {
        if (key) key(kCountUpSeconds);
    }
    if (m_EffectCup) m_EffectCup->SetActive(true);
    m_FireBallAudio.PlayAudioCue();
}

// Ranks start at 1 and sprites at 0. A rank without a sprite slot leaves the current cup in place.
void AnimationLevelComplete::SetCup(int32_t rank) {
    if (!m_RankImage || rank < 1 || rank > static_cast<int32_t>(m_CupSprite.size())) return;
    m_RankImage->SetSprite(m_CupSprite[static_cast<size_t>(rank - 1)].Get());
}

}  // namespace race
