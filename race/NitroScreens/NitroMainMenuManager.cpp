/*
 * Runs the nitro challenge screen from its pre-race panel into the running race. OnActiveWithData
 * takes the race director and fills the panel, OnShow fades it in, and OnPanelShown adds the
 * popups that are due. OnPlayGame sets m_IsRacing and fades the panel out; OnPanelGone then brings
 * up the HUD and starts the race when its entry animation ends. The HUD follows three events: race
 * progress, the nitro gauge and the close-car position. Callbacks given to tweens and animations
 * hold engine::Ref handles and look them up on each call, and the tweens carry this as their id so
 * that OnDestroy can kill them.
 */
#include "race/NitroScreens/NitroMainMenuManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/EventChannels/Channels.h"
#include "core/Extensions/ExtensionUtil.h"
#include "core/GameUtilities/IntegerText.h"
#include "core/GameUtilities/SpeedUnitsUtility.h"
#include "core/TweenAnimation/SmoothFeedbacks.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/NitroMainMenuElement.h"
#include "flow/ElementScripts/PopupChallengeElement.h"
#include "flow/ElementScripts/PopupRemoveAdsElement.h"
#include "flow/ElementScripts/PopupTutorialNitroChallengeElement.h"
#include "flow/Runtime/GameCommand.h"
#include "race/Actors/CarActorManager.h"
#include "race/GameMode/BackgroundMusicControl.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Movement/VehicleMovement.h"
#include "race/NitroScreens/PopupTutorialNitroChallengeManager.h"
#include "race/Player/PlayerCarController.h"
#include "race/Progress/GameProgressManager.h"
#include "race/Seams/NoInternetPopupHook.h"
#include "services/KestrunTracking/GAME_PLAY.h"
#include "services/KestrunTracking/GameConfigOld.h"
#include "services/KestrunTracking/NITRO_BOOST.h"
#include "state/Vehicle/VehicleUpgradeUtility.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"

namespace race {

namespace {

using Kestrun::Tracking::NITRO_BOOST;

void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

void SetAnchors(engine::RectTransform& rect, engine::Vector2 anchor) {
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
}

}  // namespace

// Only the suffix lookup is clamped; the digits show the rank as given. Rank 3 reads entry 2, and
// rank 9 shows 9 with the suffix of entry 7. Without the clamp, rank 0 would become a huge size_t
// index.
std::string NitroMainMenuManager::RankText(int32_t rank) {
    using Kestrun::Tracking::GameConfigOld;
    const int32_t at = std::min(std::max(rank, 1), 8) - 1;
    return fmt::format("{}<size=70%>{}", rank, GameConfigOld::RankStringExtra[static_cast<size_t>(at)]);
}

void NitroMainMenuManager::Awake() {
    TravionUICanvasWithAnimation::Awake();
    if (m_AudioControl) m_AudioControl->Next();
}

void NitroMainMenuManager::OnEnable() {
    TravionUICanvasWithAnimation::OnEnable();
    if (engine::Transform* bar = m_Progress.Get()) bar->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (m_NitroChallengeChange_Channel)
        m_NitroChallengeChange_Channel->OnEventRaised.Add(this, &NitroMainMenuManager::OnNitroChange);
    if (m_WarningChannel) m_WarningChannel->OnEventRaised.Add(this, &NitroMainMenuManager::OnWarningChange);
}

void NitroMainMenuManager::OnDisable() {
    TravionUICanvasWithAnimation::OnDisable();
    if (m_NitroChallengeChange_Channel)
        m_NitroChallengeChange_Channel->OnEventRaised.Remove(this, &NitroMainMenuManager::OnNitroChange);
    if (m_WarningChannel) m_WarningChannel->OnEventRaised.Remove(this, &NitroMainMenuManager::OnWarningChange);
    SubscribeProgress(false);
}

void NitroMainMenuManager::OnDestroy() {
    engine::Tweens::Kill(this);
}

void NitroMainMenuManager::OnActiveWithData(const std::any& data) {
    NITRO_BOOST::_OPEN();
    // Must run while m_Manager still holds the previous director: after the next line that
    // director is out of reach and would keep its handler.
    SubscribeProgress(false);
    m_Manager = Convert<GamePlayManager*>(data).value_or(nullptr);
    SetObjectActive(m_Shield, false);
    m_IsRacing = false;
    SubscribeProgress(true);
    GamePlayManager* director = m_Manager.Get();
    m_PlayerCar = director ? director->playerCar.Get() : nullptr;
    if (engine::Text* units = textUnits.Get()) units->SetText(core::SpeedUnitsUtility::UnitsString());
    ShowTournament();
}

void NitroMainMenuManager::ShowTournament() {
    const state::BoostNitroGamePlayData* tournament = Tournament();
    // Stands in when there is no tournament, so the lines below need no null checks. It is a
    // local, so record must not be kept beyond this call.
    const state::BoostNitroGamePlayData fresh;
    const state::BoostNitroGamePlayData& record = tournament ? *tournament : fresh;
    m_CurrentActiveCar = record.GetCurrentActiveCar();
    if (engine::LocalizeStringEvent* title = m_CurrentNitroRank.Get()) {
        title->SetTableEntryReference(
            state::BoostNitroGamePlayData::GetNameChallengeByLevel(record.CurrentLevel()).value_or(""));
        title->RefreshString();
    }
    if (engine::Transform* steps = m_CurrentStep.Get()) {
        // Marks are on for indices below the current heat: at CurrentIndex 1, child 0 is on and
        // child 1 off. The childCount test allows a template with fewer marks.
        for (int32_t k = 0; k < kHeatMarks && k < steps->childCount(); ++k)
            steps->GetChild(k)->gameObject()->SetActive(k < record.CurrentIndex());
    }
    // The player has a marker of their own, so one fewer is needed here than there are cars: with
    // 4 cars, markers 0 to 2 show and later ones are hidden.
    for (size_t i = 0; i < m_AIProgress.size(); ++i) {
        if (engine::RectTransform* marker = m_AIProgress[i].Get())
            marker->gameObject()->SetActive(static_cast<int32_t>(i) < m_CurrentActiveCar - 1);
    }
}

void NitroMainMenuManager::SubscribeProgress(bool subscribe) {
    GamePlayManager* director = m_Manager.Get();
    GameProgressManager* race = director ? director->progressManager.Get() : nullptr;
    if (!race) return;
    // Removing first keeps a repeated subscribe from adding a second handler, which would do the
    // work of each progress event twice.
    race->onProgressUpdate.Remove(this, &NitroMainMenuManager::OnProgressUpdate);
    if (subscribe) race->onProgressUpdate.Add(this, &NitroMainMenuManager::OnProgressUpdate);
}

void NitroMainMenuManager::OnRelease(bool /*isReleaseImmediately*/) {
    NITRO_BOOST::_END();
}

void NitroMainMenuManager::OnReFocus() {
    // Follows the _END that OnClick_Challenge sends, but only if the current mode is NitroBoost
    // when the screen gets the focus back.
    if (gameMode && gameMode->IsMode(GamePlayMode::NitroBoost)) NITRO_BOOST::_OPEN();
}

void NitroMainMenuManager::OnKeyBack() {
    if (m_IsRacing) return;
    OnClick_Challenge();
}

void NitroMainMenuManager::OnClick_Challenge() {
    NITRO_BOOST::_END();
    Travion::GameCommand::Add<Travion::PopupChallengeElement>().ActiveData(m_Manager.Get()).Build();
}

void NitroMainMenuManager::OnShow() {
    engine::CanvasGroup* panel = m_CurrentChallenge.Get();
    // With no panel to fade, the same follow-up still has to run, because OnPanelShown is what
    // reports the show as completed.
    if (!panel) {
        OnPanelShown();
        return;
    }
    panel->SetAlpha(0.0f);
    engine::Tweens::Float(0.0f, 1.0f, kFadeTime,
                          [group = engine::Ref<engine::CanvasGroup>(panel)](float alpha) {
                              if (engine::CanvasGroup* target = group.Get()) target->SetAlpha(alpha);
                          })
        .SetId(this)
        .OnComplete([self = engine::Ref<NitroMainMenuManager>(this)] {
            if (NitroMainMenuManager* screen = self.Get()) screen->OnPanelShown();
        });
}

void NitroMainMenuManager::OnPanelShown() {
    const state::BoostNitroGamePlayData* tournament = Tournament();
    // The popup opens while ShowTutorial() is false; with no tournament record it is skipped.
    if (tournament && !tournament->ShowTutorial()) {
        Travion::GameCommand::Add<Travion::PopupTutorialNitroChallengeElement>()
            .ActiveData(PopupTutorialNitroChallengeManager::Data{m_Manager.Get(), true})
            .Build();
    }
    // The shield is turned off on activation, on here, and off again just before StartRace.
    SetObjectActive(m_Shield, true);
    if (Travion::PopupRemoveAdsElement::IsShowInMainMenu()) {
        // Cleared before the popup is built, so one request opens it once and the next show does
        // not repeat it.
        Travion::PopupRemoveAdsElement::SetIsShowInMainMenu(false);
        Travion::GameCommand::Add<Travion::PopupRemoveAdsElement>().ActiveData(false).Build();
    }
    OnShowCompleted();
}

void NitroMainMenuManager::OnHide() {
    // Shared by the animated ways out; the branches with nothing to animate call OnHideCompleted
    // directly, so each path reports the end of the hide.
    const auto hidden = [self = engine::Ref<NitroMainMenuManager>(this)] {
        if (NitroMainMenuManager* screen = self.Get()) screen->OnHideCompleted();
    };
    // Once racing, the pre-race panel is no longer what the player sees, so the HUD's exit plays
    // instead of the panel's fade.
    if (m_IsRacing) {
        if (core::SmoothFeedbacks* hide = m_HideAnimation.Get()) {
            hide->Execute(hidden);
        } else {
            OnHideCompleted();
        }
        return;
    }
    engine::CanvasGroup* panel = m_CurrentChallenge.Get();
    if (!panel) {
        OnHideCompleted();
        return;
    }
    engine::Tweens::Float(panel->alpha(), 0.0f, kHideFadeTime,
                          [group = engine::Ref<engine::CanvasGroup>(panel)](float alpha) {
                              if (engine::CanvasGroup* target = group.Get()) target->SetAlpha(alpha);
                          })
        .SetId(this)
        .OnComplete(hidden);
}

void NitroMainMenuManager::OnPlayGame() {
    GamePlayManager* director = m_Manager.Get();
    if (m_IsRacing || !director || !director->IsVehicleReady()) return;
    const state::GameRemoteDataSO* remote = _remoteData.Get();
    // A missing remote config counts as needing the internet.
    const bool needInternet = remote && remote->Data() ? remote->Data()->needInternetNitro != 0 : true;
    if (needInternet && !core::ExtensionUtil::IsConnectInternet()) {
        ShowPopupNoInternet(*this, _noInternetSprite.Get());
        return;
    }
    // Set only after the checks, so a refused tap can be tried again, and before the fade, so a
    // second tap during it is ignored by the test at the top.
    m_IsRacing = true;
    director->OnBeforeStartRace();
    const state::BoostNitroGamePlayData* tournament = Tournament();
    // Index 1 is the second heat, as the index starts at 0.
    SetObjectActive(m_LapHandle, tournament && tournament->CurrentIndex() == 1);
    engine::CanvasGroup* panel = m_CurrentChallenge.Get();
    if (!panel) {
        OnPanelGone();
        return;
    }
    engine::Tweens::Float(panel->alpha(), 0.0f, kFadeTime,
                          [group = engine::Ref<engine::CanvasGroup>(panel)](float alpha) {
                              if (engine::CanvasGroup* target = group.Get()) target->SetAlpha(alpha);
                          })
        .SetId(this)
        .OnComplete([self = engine::Ref<NitroMainMenuManager>(this)] {
            if (NitroMainMenuManager* screen = self.Get()) screen->OnPanelGone();
        });
}

void NitroMainMenuManager::OnPanelGone() {
    if (engine::CanvasGroup* panel = m_CurrentChallenge.Get()) panel->gameObject()->SetActive(false);
    // Anchors of 0 to 1 span the parent, so an x of 2 puts the marker a full parent width beyond
    // its right edge until a close car is reported.
    if (engine::RectTransform* marker = m_Warning.Get()) SetAnchors(*marker, {kWarningHiddenX, kWarningHiddenY});
    SetObjectActive(m_UIGamePlay, true);
    // Resets the HUD and starts the race. It is passed to the entry animation as its completion,
    // or called at once when there is none, so the race starts either way.
    const auto start = [self = engine::Ref<NitroMainMenuManager>(this)] {
        NitroMainMenuManager* screen = self.Get();
        if (!screen) return;
        SetObjectActive(screen->m_Shield, false);
        if (engine::Image* fill = screen->m_ImageProgress.Get()) fill->SetFillAmount(0.0f);
        // Shows place 8 until the first progress event brings the player's real rank.
        screen->SetRank(8);
        if (GamePlayManager* director = screen->m_Manager.Get()) director->StartRace();
    };
    if (core::SmoothFeedbacks* play = m_PlayAnimation.Get()) {
        play->Execute(start);
    } else {
        start();
    }
}

void NitroMainMenuManager::OnClick_Replay() {
    PlayerCarController* player = m_PlayerCar.Get();
    // A car that is already dead or not under control is left alone, so repeated taps neither
    // report nor kill twice.
    if (!player || !player->isAlive || !player->canControl) return;
    const state::GamePlayDataSO* gamePlay = m_GamePlayData.Get();
    // Reported before Die, with the progress of the last progress event. Without the data asset,
    // the level of a default GamePlayData is used.
    Kestrun::Tracking::GAME_PLAY::_DIE_RESTART(gamePlay ? gamePlay->CurrentLevel() : state::GamePlayData().Level(),
                                              m_CurrentProgress);
    player->Die(false);
}

void NitroMainMenuManager::OnProgressUpdate(float progress) {
    m_CurrentProgress = progress;
    if (engine::RectTransform* marker = m_PlayerProgress.Get())
        marker->SetAnchoredPosition({progress * kProgressWidth, marker->anchoredPosition().y});
    GamePlayManager* director = m_Manager.Get();
    const CarActorManager* cars = director ? director->TotalCar() : nullptr;
    // Entry 0 of carActors is skipped, so car k drives marker k - 1: car 1 moves marker 0. Both
    // lists are checked for length, as either may be shorter than the heat's car count.
    for (int32_t k = 1; cars && k < m_CurrentActiveCar; ++k) {
        const size_t at = static_cast<size_t>(k);
        const CarActor* actor = at < cars->carActors.size() ? cars->carActors[at].Get() : nullptr;
        const VehicleMovement* movement = actor ? actor->vehicleMovement.Get() : nullptr;
        engine::RectTransform* marker = at - 1 < m_AIProgress.size() ? m_AIProgress[at - 1].Get() : nullptr;
        if (movement && marker)
            marker->SetAnchoredPosition({kProgressWidth * movement->CurrentProgress(), marker->anchoredPosition().y});
    }
    PlayerCarController* player = m_PlayerCar.Get();
    if (VehicleMovement* movement = player ? player->vehicleMovement.Get() : nullptr) {
        const int32_t speed = engine::Mathf::ToIntSaturated(
            movement->GetSurfaceSpeedDisplay() / state::VehicleUpgradeUtility::KM_PER_HOUR_SPEED_TO_PHYSICS_SPEED);
        if (engine::Text* text = textSpeed.Get()) core::IntegerText::SetText(text, core::SpeedUnitsUtility::Convert(speed));
        // The bar works in km/h whatever unit the text shows: 152 km/h gives 152 / 304, half a
        // bar.
        if (engine::Image* bar = m_SpeedProgress.Get()) bar->SetFillAmount(static_cast<float>(speed) / kMaxSpeedBar);
    }
    if (engine::Image* fill = m_ImageProgress.Get()) fill->SetFillAmount(progress);
    if (player) SetRank(player->rank);
}

void NitroMainMenuManager::SetRank(int32_t rank) {
    // Progress events call this each time, so the text is rebuilt only on a change. m_CurrentRank
    // starts at -1, which lets the first real rank through.
    if (rank == m_CurrentRank) return;
    m_CurrentRank = rank;
    if (engine::Text* text = m_TextRank.Get()) text->SetText(RankText(rank));
}

void NitroMainMenuManager::OnNitroChange(float value) {
    engine::Image* gauge = m_NitroProgress.Get();
    if (!gauge) return;
    const float from = gauge->fillAmount();
    if (value == from) return;
    // Stops an earlier rise, which would otherwise keep writing its own fill over the new value.
    engine::Tweens::Kill(this);
    // A fall hides the tip marker instead of moving it, since only SetGauge places it, and it is
    // also what turns the full-gauge effect off.
    if (value < from) {
        ShowProgressEffect(false);
        SetObjectActive(m_FullEffect, false);
        gauge->SetFillAmount(value);
        return;
    }
    ShowProgressEffect(true);
    // Starts from the fill on screen, not the last target: if a rise to 0.6 is interrupted at 0.4
    // by a value of 0.8, the gauge goes on from 0.4 without a jump.
    engine::Tweens::Float(from, value, kGaugeTweenTime,
                          [self = engine::Ref<NitroMainMenuManager>(this)](float fill) {
                              if (NitroMainMenuManager* screen = self.Get()) screen->SetGauge(fill);
                          })
        .SetId(this)
        .OnComplete([self = engine::Ref<NitroMainMenuManager>(this)] {
            if (NitroMainMenuManager* screen = self.Get()) screen->ShowProgressEffect(false);
        });
}

void NitroMainMenuManager::SetGauge(float fill) {
    if (engine::Image* gauge = m_NitroProgress.Get()) gauge->SetFillAmount(fill);
    if (engine::RectTransform* tip = m_ProgressEffect.Get()) {
        engine::Vector2 position = tip->anchoredPosition();
        // The tip rises with the fill: 0.5 puts it at 198 of 396. Its x stays as laid out.
        position.y = fill * kGaugeHeight;
        tip->SetAnchoredPosition(position);
    }
    if (fill >= 1.0f) SetObjectActive(m_FullEffect, true);
}

void NitroMainMenuManager::ShowProgressEffect(bool shown) {
    if (engine::RectTransform* tip = m_ProgressEffect.Get()) tip->gameObject()->SetActive(shown);
}

void NitroMainMenuManager::OnWarningChange(float value) {
    engine::RectTransform* marker = m_Warning.Get();
    if (!marker) return;
    const float x = marker->anchorMin().x;
    // Values from 0 to 1 are eased, others are taken at once. From the hidden x of 2, a value of
    // 0.5 gives 2 + (0.5 - 2) * 0.35 = 1.475, and the same value again gives about 1.134. The step
    // is per event, so the marker's pace depends on how often the channel fires.
    const float target = value >= 0.0f && value <= 1.0f ? x + (value - x) * kWarningEasing : value;
    SetAnchors(*marker, {target, kWarningHeight});
}

// May return null, so callers must check; the record is looked up on each call and not cached
// here.
state::BoostNitroGamePlayData* NitroMainMenuManager::Tournament() const {
    const state::GamePlayDataSO* gamePlay = m_GamePlayData.Get();
    return gamePlay ? gamePlay->BoostNitro() : nullptr;
}

}  // namespace race
