/*
 * Opens from a payload, decides which of two cases it is in, then waits for AdsPlayOn or
 * ClearLevel. Whether the payload carries aiInfo sets m_IsOutGame, and that flag steers what a
 * reward, a give-up and the release do. In race both answers end in Release, and OnRelease then
 * hands control back to the director. Out of race a reward goes through the loading screen, while
 * giving up resets the stored tournament. That tournament state is kept in the game play data, not
 * in the popup.
 */
#include "race/NitroScreens/PopupLoseNitroManager.h"

#include "core/Seams/RewardedAdsHook.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/core/ResettableState.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/ElementScripts/PopupLoseNitroChallengeElement.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Loading/BaseLoadingTypeController.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Seams/MainMenuReFocus.h"
#include "services/KestrunTracking/NITRO_BOOST.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"

namespace race {

namespace {

constexpr int kLoadingScreen = 2;

// The struct gives the rank text a type of its own for ResettableState to be asked for, so Rank()
// hands out one shared string that callers can also write.
struct LastHeatRank {
    std::string rank;  // the rank text of the last heat result
};

void ShowTitle(const engine::Ref<engine::LocalizeStringEvent>& text, const std::string& entry) {
    if (engine::LocalizeStringEvent* target = text.Get()) {
        target->SetTableEntryReference(entry);
        target->RefreshString();
    }
}

void NameTitle(const engine::Ref<engine::LocalizeStringEvent>& text, const std::string& entry) {
    if (engine::LocalizeStringEvent* target = text.Get()) {
        target->SetVariableReference("name", "", entry);
        target->RefreshString();
    }
}

}  // namespace

std::string& PopupLoseNitroManager::Rank() {
    return engine::ResettableState<LastHeatRank>().rank;
}

void PopupLoseNitroManager::OnActiveWithData(const std::any& data) {
    // A payload of another type becomes an empty Data, which has no aiInfo and so counts as opened
    // out of race, with no director.
    m_Data = Convert<Data>(data).value_or(Data{});
    m_Manager = m_Data.manager;
    m_IsOutGame = !m_Data.aiInfo.has_value();
    // Cleared on each opening, since the flag blocks every reward after the first.
    m_Continued = false;
    const state::BoostNitroGamePlayData* tournament = Tournament();
    // Out of race the heat comes from the stored tournament, replacing the payload's index.
    if (m_IsOutGame && tournament) m_Data.currentIndexBackup = tournament->CurrentIndex();
    const std::string title = state::BoostNitroGamePlayData::GetNameChallengeByLevel(
                                  tournament ? tournament->CurrentLevel() : 0)
                                  .value_or("");
    ShowTitle(m_LoseProgressTitle, title);
    NameTitle(m_LoseContentTitle, title);
    NameTitle(m_LoseContentTitle2, title);
    if (core::TapToContinueAnimation* tap = m_StartFirstRace.Get()) StartCoroutine(tap->IEShowEnableClick(kTapDelay));
}

void PopupLoseNitroManager::AdsPlayOn() {
    MainMenuIgnoreReFocus() = 1;
    core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get();
    if (!ads) {
        engine::Debug::LogWarning(std::string("No rewarded advert for ") + kPlacement);
        return;
    }
    // The advert may end after the popup is destroyed, so the callback holds a Ref and does
    // nothing once the popup is gone.
    ads->ShowRewardAds(
        [self = engine::Ref<PopupLoseNitroManager>(this)] {
            if (PopupLoseNitroManager* popup = self.Get()) popup->OnRewarded();
        },
        kPlacement);
}

// Both branches mark the tournament as restarted; in race the heat is put back first, out of race
// the nitro mode and level are set up again.
void PopupLoseNitroManager::OnRewarded() {
    using Kestrun::Tracking::NITRO_BOOST;
    state::BoostNitroGamePlayData* tournament = Tournament();
    // A second reward before the popup has gone would take the tournament back twice.
    if (!tournament || m_Continued) return;
    m_Continued = true;
    if (!m_IsOutGame) {
        // Index and opponents are restored before _RETRY is sent, so the event reports the heat
        // being returned to: with a backup of 0 it reports 0.
        tournament->SetCurrentIndex(m_Data.currentIndexBackup);
        tournament->SetCurrentInfo(m_Data.aiInfo);
        tournament->BackUpLevel();
        tournament->SetIsRestart(true);
        NITRO_BOOST::_RETRY(Rank(), tournament->CurrentLevel(), tournament->CurrentIndex());
        // Releasing is enough to go on in race, because OnRelease calls the director's
        // HandleCompleted.
        Release();
        return;
    }
    tournament->SetIsRestart(true);
    if (_modeManager) _modeManager->ChangeToMode(GamePlayMode::NitroBoost);
    NITRO_BOOST::_RETRY(Rank(), tournament->CurrentLevel(), tournament->CurrentIndex());
    // The callback captures the director's Ref and not this popup, and resets the level before the
    // popup and the main menu are released.
    Travion::GameCommand::LoadingOn(kLoadingScreen)->OnCompleted([director = m_Manager] {
        if (GamePlayManager* manager = director.Get()) manager->ResetLevel();
        Travion::GameCommand::Release<Travion::PopupLoseNitroChallengeElement>().Build();
        Travion::GameCommand::Release<Travion::MainMenuElement>().Build();
    });
}

// Out of race the stored heat, opponents and playing flag are cleared here; in race the tournament
// is left untouched and OnRelease does the rest.
void PopupLoseNitroManager::ClearLevel() {
    if (m_IsOutGame) {
        if (state::BoostNitroGamePlayData* tournament = Tournament()) {
            tournament->SetCurrentIndex(0);
            tournament->SetCurrentInfo(std::nullopt);
            tournament->SetIsPlaying(false);
            tournament->NextLevel(false);
        }
    }
    Release();
}

// Runs in race after a retry as well as after giving up, since both go through Release.
void PopupLoseNitroManager::OnRelease(bool /*isReleaseImmediately*/) {
    if (m_IsOutGame) return;
    const state::BoostNitroGamePlayData* tournament = Tournament();
    const state::RemoteData* remote = m_GameRemoteData ? m_GameRemoteData->Data().get() : nullptr;
    // Without remote data the unlock level falls back to the default of a fresh RemoteData.
    const int32_t levelUnlock = remote ? remote->levelUnlockNitroTournament : state::RemoteData().levelUnlockNitroTournament;
    const int32_t playerLevel = m_GamePlayData ? m_GamePlayData->CurrentLevel() : 0;
    // The mode must be settled before HandleCompleted runs below. Missing game play data also
    // means no tournament, so the player level of 0 is then never tested.
    if (!tournament || !tournament->UnlockTournament(playerLevel, levelUnlock)) {
        if (_modeManager) _modeManager->ChangeToDefaultMode();
    }
    if (GamePlayManager* director = m_Manager.Get()) director->HandleCompleted();
}

void PopupLoseNitroManager::OnShow() {
    engine::CanvasGroup* group = m_ViewGroup.Get();
    // With no group to fade, completion is reported at once, so showing doesn't wait for a tween
    // that never starts.
    if (!group) {
        OnShowCompleted();
        return;
    }
    group->SetAlpha(0.0f);
    engine::TweenFade(group, 1.0f, kFadeSeconds).SetId(this).OnComplete([self = engine::Ref<PopupLoseNitroManager>(this)] {
        if (self) self->OnShowCompleted();
    });
}

void PopupLoseNitroManager::OnHide() {
    engine::CanvasGroup* group = m_ViewGroup.Get();
    if (!group) {
        OnHideCompleted();
        return;
    }
    // Fades from the current alpha, so hiding during the show fade starts from where that fade
    // stands.
    engine::TweenFade(group, 0.0f, kFadeSeconds).SetId(this).OnComplete([self = engine::Ref<PopupLoseNitroManager>(this)] {
        if (self) self->OnHideCompleted();
    });
}

void PopupLoseNitroManager::OnDestroy() {
    // Both fades carry this popup as their id, so one call stops whichever is running.
    engine::Tweens::Kill(this);
}

state::BoostNitroGamePlayData* PopupLoseNitroManager::Tournament() const {
    return m_GamePlayData ? m_GamePlayData->BoostNitro() : nullptr;
}

void PopupLoseNitroManager::Release() {
    Travion::GameCommand::Release<Travion::PopupLoseNitroChallengeElement>().Build();
}

}  // namespace race
