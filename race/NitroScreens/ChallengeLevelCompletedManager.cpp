/*
 * Closes a nitro heat: it works out the reward and the tournament's next state, shows the ranking
 * and leads on to the next step. OnActiveWithData does the reckoning and fills the rows, OnShow
 * then pays the reward and plays the animation, and the end of that sequence releases the screen.
 * The outcome fields copied from MoveRecordOn steer the later steps, since the tournament record
 * has already moved on by then. OnRelease finally either tells the director that the heat is
 * complete or opens the lose popup.
 */
#include "race/NitroScreens/ChallengeLevelCompletedManager.h"

#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "flow/ElementScripts/NitroLevelCompletedElement.h"
#include "flow/ElementScripts/PopupLoseNitroChallengeElement.h"
#include "flow/ElementScripts/PopupRemoveAdsElement.h"
#include "flow/Runtime/GameCommand.h"
#include "race/Actors/CarActor.h"
#include "race/Actors/CarActorManager.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/NitroScreens/PopupLoseNitroManager.h"
#include "race/Player/PlayerCarController.h"
#include "race/Roster/CountryDataSO.h"
#include "services/KestrunTracking/NITRO_BOOST.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"

namespace race {

namespace {
constexpr int32_t kOtherReward = 100;
constexpr std::array<int32_t, 8> kFirstHeatRewards = {300, 200, 150, 120, 100, 100, 100, 100};
constexpr std::array<int32_t, 8> kFinalHeatRewards = {500, 300, 250, 220, 100, 100, 100, 100};
}  // namespace

// Rank 2 earns 200 in heat 0 and 300 in heat 1; a rank outside 1 to 8, or another heat, earns 100.
// The range check also keeps the table index valid.
int32_t ChallengeLevelCompletedManager::GetReward(int32_t heatIndex, int32_t rank) {
    if (rank < 1 || rank > 8) return kOtherReward;
    const size_t at = static_cast<size_t>(rank - 1);
    if (heatIndex == 0) return kFirstHeatRewards[at];
    if (heatIndex == 1) return kFinalHeatRewards[at];
    return kOtherReward;
}

// A player ranked past kCarsGoingOn in heat 0 is out, and the level ends as lost. Otherwise heat 0
// moves the index to 1 and keeps the bot list for the next heat. Heat 1 can't be lost, whatever
// the rank: the index reaches 2, so the level advances and the index returns to 0.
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
    // Taken before either NextLevel call can change the record.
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

void ChallengeLevelCompletedManager::OnActiveWithData(const std::any& data) {
    GamePlayManager* director = Convert<GamePlayManager*>(data).value_or(nullptr);
    m_Manager = director;
    state::BoostNitroGamePlayData* tournament = m_GamePlayData ? m_GamePlayData->BoostNitro() : nullptr;
    const PlayerCarController* player = director ? director->playerCar.Get() : nullptr;
    const int32_t rank = player ? player->rank : kRows;
    const int32_t heat = tournament ? tournament->CurrentIndex() : 0;

    const int32_t reward = GetReward(heat, rank);
    if (engine::LocalizeStringEvent* text = m_RewardText.Get()) {
        text->SetVariable("amount", int64_t{reward});
        text->RefreshString();
    }
    state::FinanceDataSO* finance = m_FinanceData;
    // Only prepared here; the cash is booked when the callback in OnShow runs it. The reward is
    // captured by value, so the record moving on below doesn't alter it.
    m_GetReward = [finance, reward] {
        if (!finance) return std::vector<core::UiUpdateKey>{};
        return finance->IncreaseFinanceWithUiUpdateKey(state::FinanceType::Cash, reward, kPlacement, kGroup)
            .value_or(std::vector<core::UiUpdateKey>{});
    };

    m_IgnoreHandleComplete = false;
    m_PlayerIndex = rank - 1;
    // The bot list and the car count are copied before MoveRecordOn, which may clear the list that
    // the lose popup still needs.
    aiInfo = tournament && tournament->CurrentInfo() ? *tournament->CurrentInfo() : std::vector<state::BotInfo2>{};
    m_CurrentActiveCar = tournament ? tournament->GetCurrentActiveCar() : kRows;
    if (director) SetUpRows(*director, rank);

    PopupLoseNitroManager::Rank() = std::to_string(rank);
    HeatOutcome outcome;
    if (tournament) {
        // Reported before the record moves on, so the level and heat are those just raced.
        Kestrun::Tracking::NITRO_BOOST::_FINISH(rank, tournament->CurrentLevel(), heat);
        outcome = MoveRecordOn(*tournament, rank);
    }
    m_IsPlayerLose = outcome.isPlayerLose;
    m_CurrentIndexBackup = outcome.currentIndexBackup;
    m_NextLevel = outcome.nextLevel;
    m_NextLost = outcome.nextLost;
}

// Row 0 is the player; row k is the bot described by aiInfo[k - 1] and driven by carActors[k]. The
// row index thus stands for a driver, while the rank picks the height at which the row is placed.
void ChallengeLevelCompletedManager::SetUpRows(GamePlayManager& director, int32_t playerRank) {
    const auto bot = [this](int32_t at) {
        return at >= 0 && at < static_cast<int32_t>(aiInfo.size()) ? aiInfo[static_cast<size_t>(at)]
                                                                    : state::BotInfo2{};
    };
    const CarActorManager* cars = director.TotalCar();
    for (int32_t k = 1; k < m_CurrentActiveCar; ++k) {
        ChallengeLevelCompletedItem* row = Row(k);
        const CarActor* actor = cars && k < static_cast<int32_t>(cars->carActors.size())
                                    ? cars->carActors[static_cast<size_t>(k)].Get()
                                    : nullptr;
        if (!row || !actor) continue;
        const state::BotInfo2 info = bot(k - 1);
        row->SetUp(info.name, info.flag, actor->rank, RowHeight(actor->rank), m_RankSprite, actor->TimeRace);
    }
    // The drivers knocked out in heat 0 keep the last ranks, stamped.
    for (int32_t i = 0; i <= kRows - 1 - m_CurrentActiveCar; ++i) {
        // With 8 rows and 5 active cars, i runs from 0 to 2 and rows 5 to 7 take ranks 6 to 8.
        const int32_t at = m_CurrentActiveCar + i;
        ChallengeLevelCompletedItem* row = Row(at);
        if (!row) continue;
        const state::BotInfo2 info = bot(at - 1);
        row->SetUp(info.name, info.flag, at + 1, RowHeight(at + 1), m_RankSprite, 0.0f);
        row->SetUpOut();
    }
    if (ChallengeLevelCompletedItem* row = Row(0)) {
        const state::GameInfoData* info = m_GameInfoData ? m_GameInfoData->Data().get() : nullptr;
        const PlayerCarController* player = director.playerCar.Get();
        row->SetUp(info ? info->UserName() : std::string{}, m_CountryData ? m_CountryData->GetUserFlag() : nullptr,
                   playerRank, RowHeight(playerRank), m_RankSprite, player ? player->TimeRace : 0.0f);
    }
}

float ChallengeLevelCompletedManager::RowHeight(int32_t rank) const {
    if (rank < 1 || rank > static_cast<int32_t>(m_PlayerRankPos.size())) return 0.0f;
    return m_PlayerRankPos[static_cast<size_t>(rank - 1)];
}

ChallengeLevelCompletedItem* ChallengeLevelCompletedManager::Row(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(m_RankItem.size())) return nullptr;
    return m_RankItem[static_cast<size_t>(index)].Get();
}

ChallengeLevelCompletedItem* ChallengeLevelCompletedManager::RowOfRank(int32_t rank) const {
    for (const engine::Ref<ChallengeLevelCompletedItem>& row : m_RankItem) {
        // SetUp stores currentRank, so rows must be filled before they are looked up; on equal
        // ranks the first row wins.
        if (row && row->currentRank == rank) return row.Get();
    }
    return nullptr;
}

void ChallengeLevelCompletedManager::OnShow() {
    // Runs after the show motion, or at once when there is none, so the reward is paid either way.
    const auto shown = [self = engine::Ref<ChallengeLevelCompletedManager>(this)] {
        ChallengeLevelCompletedManager* screen = self.Get();
        if (!screen) return;
        screen->PlaySequence();
        screen->m_ClickCount = 0;
        screen->m_ActiveEffect = true;
        screen->m_UiUpdateKeys = screen->m_GetReward ? screen->m_GetReward() : std::vector<core::UiUpdateKey>{};
        screen->OnShowCompleted();
    };
    if (!m_ShowMotion || !m_ShowMotion->target) {
        shown();
        return;
    }
    m_ShowMotion->start = 0.0f;
    m_ShowMotion->end = 1.0f;
    m_ShowMotion->Execute(1.0f).SetId(this).OnComplete(shown);
}

void ChallengeLevelCompletedManager::PlaySequence() {
    m_Sequence.Kill();
    m_Sequence = engine::Tweens::NewSequence();
    m_Sequence.SetId(this);
    const engine::Ref<ChallengeLevelCompletedManager> self(this);
    float cashAt = m_StartTime + kCashWithoutStamps;
    // More cars than go on means that some are knocked out in this heat. Their stamps run from the
    // last rank upwards, kStampStep apart, and the cash start switches to kCashAfterStamps.
    if (m_CurrentActiveCar > kCarsGoingOn) {
        float at = m_StartTime;
        for (int32_t rank = kRows; rank > kCarsGoingOn; --rank, at += kStampStep) {
            // A rank without a row leaves its time slot empty, as the start time advances
            // regardless.
            if (ChallengeLevelCompletedItem* row = RowOfRank(rank)) m_Sequence.Insert(at, row->Execute());
        }
        cashAt = m_StartTime + kCashAfterStamps;
    }
    m_Sequence.InsertCallback(cashAt, [self] {
        if (self) self->StartCashFly();
    });
    if (engine::Transform* finish = m_FinishView.Get())
        m_Sequence.Insert(cashAt, engine::TweenScale(finish, 1.0f, kFinishScaleSeconds).SetEase(engine::Ease::OutBack));
    // Appended behind the latest inserted tween, so the delay counts from the end of everything
    // above.
    m_Sequence.AppendInterval(kCloseDelay);
    m_Sequence.OnComplete([self] {
        if (self) self->OnSequenceCompleted();
    });
}

void ChallengeLevelCompletedManager::StartCashFly() {
    core::MultiAttachMotion* fly = m_RewardCashAnimation.Get();
    if (!fly) return;
    fly->activeCount = kCoins;
    fly->gameObject()->SetActive(true);
    fly->Play();
}

void ChallengeLevelCompletedManager::ActiveUIUpdateKey() {
    // Only the first call after a show gets through, so later ones don't start the counters and
    // effects again.
    if (!m_ActiveEffect) return;
    m_ActiveEffect = false;
    for (const core::UiUpdateKey& key : m_UiUpdateKeys) {
        if (key) key(kCountUpSeconds);
    }
    if (m_IsPlayerLose) return;
    if (engine::GameObject* cup = m_EffectCup.Get()) cup->SetActive(true);
    m_FireBallAudio.PlayAudioCue();
}

// There are four ways out. A finished level returns to the default mode, and a passed first heat
// just releases the screen. A loss with m_NextLost set also returns to the default mode, while any
// other loss leads to the lose popup.
void ChallengeLevelCompletedManager::OnSequenceCompleted() {
    if (!m_IsPlayerLose) {
        if (m_NextLevel) {
            OnClick_TapToClaim();
            return;
        }
        Release();
        return;
    }
    if (m_NextLost) {
        if (_gamePlayModeManager) _gamePlayModeManager->ChangeToDefaultMode();
        Release();
        return;
    }
    // Set before Release, because OnRelease reads it to choose the popup over HandleCompleted.
    m_IgnoreHandleComplete = true;
    Release();
}

void ChallengeLevelCompletedManager::OnClick_TapToClaim() {
    if (_gamePlayModeManager) _gamePlayModeManager->ChangeToDefaultMode();
    Release();
}

void ChallengeLevelCompletedManager::OnClick_TapToContinue() {
    // The first tap after the show is only counted, the second jumps the sequence to its end, and
    // later ones do nothing.
    if (m_ClickCount++ == 1) m_Sequence.Complete(true);
}

void ChallengeLevelCompletedManager::Release() {
    Travion::GameCommand::Release<Travion::NitroLevelCompletedElement>().Build();
}

void ChallengeLevelCompletedManager::OnRelease(bool /*isReleaseImmediately*/) {
    if (!m_IgnoreHandleComplete) {
        if (GamePlayManager* director = m_Manager.Get()) director->HandleCompleted();
        return;
    }
    // Cleared so that a later release reports completion again.
    m_IgnoreHandleComplete = false;
    // The popup gets the heat number and bots saved earlier, as MoveRecordOn has already reset
    // both in the record.
    Travion::GameCommand::Add<Travion::PopupLoseNitroChallengeElement>()
        .ActiveData(PopupLoseNitroData{m_Manager.Get(), m_CurrentIndexBackup, aiInfo})
        .Build();
}

void ChallengeLevelCompletedManager::OnHide() {
    if (!m_ShowMotion || !m_ShowMotion->target) {
        OnHideCompleted();
        return;
    }
    m_ShowMotion->start = 1.0f;
    m_ShowMotion->end = 0.0f;
    m_ShowMotion->Execute(1.0f).SetId(this).OnComplete([self = engine::Ref<ChallengeLevelCompletedManager>(this)] {
        if (self) self->OnHideCompleted();
    });
}

void ChallengeLevelCompletedManager::OnDestroy() {
    // The show and hide motions and the sequence all carry this object as their id, so one call
    // stops them.
    engine::Tweens::Kill(this);
}

}  // namespace race
