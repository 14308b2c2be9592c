/*
 * Runs the street race's screen from the challenge panel to the race display. OnActiveWithData
 * comes first, since it takes the race director and the car from the data passed in. OnShow then
 * fades the panel in and sets up the mini map and picture; OnPlayGame marks the race as running
 * and fades the panel out, and OnPanelGone starts the director after the play animation. From
 * there, progress events drive speed and road bars, and wallet events the shield count. Fade,
 * animation and advert callbacks hold a Ref to the screen and test it, as the screen may be gone
 * when they run.
 */
#include "race/StreetScreens/MainMenuStreetRacingUIHandle.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "ads/InAppAdvertising/IAAController.h"
#include "core/Extensions/ExtensionUtil.h"
#include "core/GameUtilities/IntegerText.h"
#include "core/GameUtilities/SpeedUnitsUtility.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "core/TweenAnimation/SmoothFeedbacks.h"
#include "dashboard/Builder/Dashboard.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/PopupChallengeElement.h"
#include "flow/ElementScripts/PopupNotificationElement.h"
#include "flow/ElementScripts/PopupTutorialStreetRacingChallengeElement.h"
#include "flow/Runtime/GameCommand.h"
#include "race/GameMode/BackgroundMusicControl.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/HUD/GamePlayView.h"
#include "race/Movement/PlayerMovement.h"
#include "race/Notifications/PopupNotificationDirectional.h"
#include "race/Player/PlayerCarController.h"
#include "race/Progress/GameProgressManager.h"
#include "race/Seams/NoInternetPopupHook.h"
#include "race/Street/StreetRacingTracking.h"
#include "race/StreetMap/StreetMiniMap.h"
#include "race/StreetMap/StreetRacingMap.h"
#include "race/StreetScreens/PopupTutorialStreetRacingData.h"
#include "race/Track/MapSplineManager.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"
#include "state/StreetRacing/StreetRacingDataSO.h"
#include "state/Vehicle/VehicleUpgradeUtility.h"

namespace race {
namespace {

void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

// Fades the panel's alpha to the value, tagged with the screen, then runs done.
void FadePanel(engine::CanvasGroup& panel, float to, float seconds, const engine::Object* tag,
               std::function<void()> done) {
    // The setter keeps a Ref because the panel can be destroyed while the tween still runs.
    engine::Tweens::Float(panel.alpha(), to, seconds,
                          [group = engine::Ref<engine::CanvasGroup>(&panel)](float alpha) {
                              if (engine::CanvasGroup* target = group.Get()) target->SetAlpha(alpha);
                          })
        .SetId(tag)
        .OnComplete(std::move(done));
}

// A missing wallet or shield element counts as 0, which leads the callers to offer the advert.
int32_t ShieldBalance(const engine::Ref<state::FinanceDataSO>& wallet) {
    const state::FinanceDataSO* finance = wallet.Get();
    const state::FinanceElementData* element =
        finance ? finance->GetFinanceElement(state::FinanceType::Shield) : nullptr;
    return element ? element->Value().Value() : 0;
}

}  // namespace

void MainMenuStreetRacingUIHandle::Awake() {
    TravionUICanvasWithAnimation::Awake();
    if (_audioControl) _audioControl->Next();
}

void MainMenuStreetRacingUIHandle::OnEnable() {
    TravionUICanvasWithAnimation::OnEnable();
    if (engine::Transform* bar = _progress.Get()) bar->SetLocalScale(engine::Vector3::one());
    if (state::FinanceDataSO* wallet = financeData.Get())
        wallet->OnFinanceDataChange.Add(this, &MainMenuStreetRacingUIHandle::OnUpdateDisplayFinance);
}

void MainMenuStreetRacingUIHandle::OnDisable() {
    TravionUICanvasWithAnimation::OnDisable();
    SubscribeProgress(false);
    // Taken off whether a director came or not: the enable subscribed it either way.
    if (state::FinanceDataSO* wallet = financeData.Get())
        wallet->OnFinanceDataChange.Remove(this, &MainMenuStreetRacingUIHandle::OnUpdateDisplayFinance);
}

void MainMenuStreetRacingUIHandle::OnDestroy() {
    // The panel fades carry this screen as their id, so they are stopped here along with it.
    engine::Tweens::Kill(this);
}

// Works through manager: without a director or its progress manager it does nothing.
void MainMenuStreetRacingUIHandle::SubscribeProgress(bool subscribe) {
    GamePlayManager* director = manager.Get();
    GameProgressManager* progress = director ? director->progressManager.Get() : nullptr;
    if (!progress) return;
    // Removing first keeps a repeated subscribe from registering the handler twice and running it
    // twice per update.
    progress->onProgressUpdate.Remove(this, &MainMenuStreetRacingUIHandle::OnProgressUpdate);
    if (subscribe) progress->onProgressUpdate.Add(this, &MainMenuStreetRacingUIHandle::OnProgressUpdate);
}

void MainMenuStreetRacingUIHandle::OnActiveWithData(const std::any& data) {
    // Data of another type falls back to a default SendData; the lines below accept a null
    // director.
    sendData = Convert<SendData>(data).value_or(SendData{});
    manager = sendData.manager;
    // Stays off while the panel fades in. OnShow switches it on afterwards, and the start of the
    // race switches it off again.
    SetObjectActive(_shield, false);
    isRacing = false;
    GamePlayManager* director = manager.Get();
    playerCar = director ? director->playerCar.Get() : nullptr;
    // Has to follow the assignment of manager, through which the progress source is found.
    SubscribeProgress(true);
    StreetRacingTracking::StartRacingMode();
    if (dashboard::Dashboard::IsExist()) {
        SetObjectActive(nitroShieldView, GamePlayView::ShowNitroShield());
        if (engine::Text* units = unitsText.Get()) units->SetText(core::SpeedUnitsUtility::UnitsString());
    }
}

void MainMenuStreetRacingUIHandle::OnShow() {
    // Runs when the fade ends, or at once when there is no panel, so OnShowCompleted is reached
    // either way.
    const auto shown = [self = engine::Ref<MainMenuStreetRacingUIHandle>(this)] {
        MainMenuStreetRacingUIHandle* screen = self.Get();
        if (!screen) return;
        const state::StreetRacingDataSO* record = screen->_streetRacingData.Get();
        if (record && record->CanShowTutorial())
            Travion::GameCommand::Add<Travion::PopupTutorialStreetRacingChallengeElement>()
                .ActiveData(PopupTutorialStreetRacingData{screen->manager.Get(), true})
                .Build();
        SetObjectActive(screen->_shield, true);
        // Null when the current track is not a street map; the mini map then does not follow and
        // the picture is cleared.
        auto* street = dynamic_cast<StreetRacingMap*>(MapSplineManager::current());
        PlayerCarController* player = screen->playerCar.Get();
        if (StreetMiniMap* miniMap = screen->_miniMap.Get(); miniMap && street && player)
            miniMap->Follow(street->roadPoints, player->playerMovement.Get());
        if (core::LocalizedTextComponent* title = screen->titleChallengeText.Get())
            title->SetTableEntryReference("new_york_city");
        if (engine::Image* picture = screen->titleImage.Get()) {
            picture->SetSprite(street ? street->titleImage.Get() : nullptr);
            picture->SetColor(engine::Color::white());
        }
        screen->OnShowCompleted();
    };
    engine::CanvasGroup* panel = _currentChallenge.Get();
    if (!panel) {
        shown();
        return;
    }
    // FadePanel starts from the current alpha, so without this a panel already at 1 would show no
    // fade.
    panel->SetAlpha(0.0f);
    FadePanel(*panel, 1.0f, kFadeTime, this, shown);
}

void MainMenuStreetRacingUIHandle::OnHide() {
    if (StreetMiniMap* miniMap = _miniMap.Get()) miniMap->OnDisableCamera();
    const auto hidden = [self = engine::Ref<MainMenuStreetRacingUIHandle>(this)] {
        if (MainMenuStreetRacingUIHandle* screen = self.Get()) screen->OnHideCompleted();
    };
    // OnPanelGone has switched the panel off by the time a race runs, so the race display has its
    // own hide animation, and the panel fades only before a race. If the object needed is not set,
    // hidden runs directly and the hide still completes.
    if (isRacing) {
        if (core::SmoothFeedbacks* hide = _hideAnimation.Get()) {
            hide->Execute(hidden);
            return;
        }
    } else if (engine::CanvasGroup* panel = _currentChallenge.Get()) {
        FadePanel(*panel, 0.0f, kHideFadeTime, this, hidden);
        return;
    }
    hidden();
}

void MainMenuStreetRacingUIHandle::OnPlayGame() {
    GamePlayManager* director = manager.Get();
    // The isRacing test keeps a second press during the fade from starting the race twice.
    if (isRacing || !director || !director->IsVehicleReady()) return;
    const state::GameRemoteDataSO* remote = _remoteData.Get();
    // Without remote data a connection is required; only a loaded needInternetNitro of 0 lifts
    // that.
    const bool needInternet = remote && remote->Data() ? remote->Data()->needInternetNitro != 0 : true;
    if (needInternet && !core::ExtensionUtil::IsConnectInternet()) {
        ShowPopupNoInternet(*this, _noInternetSprite.Get());
        return;
    }
    // Set after the checks, so a refused start can be tried again. From here on OnHide takes the
    // race branch and the back key is ignored.
    isRacing = true;
    director->OnBeforeStartRace();
    engine::CanvasGroup* panel = _currentChallenge.Get();
    if (!panel) {
        OnPanelGone();
        return;
    }
    FadePanel(*panel, 0.0f, kFadeTime, this, [self = engine::Ref<MainMenuStreetRacingUIHandle>(this)] {
        if (MainMenuStreetRacingUIHandle* screen = self.Get()) screen->OnPanelGone();
    });
}

// Reached when the panel's fade ends, or straight from OnPlayGame when there is no panel.
void MainMenuStreetRacingUIHandle::OnPanelGone() {
    if (engine::CanvasGroup* panel = _currentChallenge.Get()) panel->gameObject()->SetActive(false);
    SetObjectActive(_UIGamePlay, true);
    // The shield display and the road bar are reset before StartRace, so a progress update raised
    // by the start is not overwritten with 0.
    const auto start = [self = engine::Ref<MainMenuStreetRacingUIHandle>(this)] {
        MainMenuStreetRacingUIHandle* screen = self.Get();
        if (!screen) return;
        SetObjectActive(screen->_shield, false);
        screen->SetUpShield();
        if (engine::Image* fill = screen->_roadProgress.Get()) fill->SetFillAmount(0.0f);
        if (GamePlayManager* director = screen->manager.Get()) director->StartRace();
    };
    if (core::SmoothFeedbacks* play = _playAnimation.Get()) {
        play->Execute(start);
    } else {
        start();
    }
}

void MainMenuStreetRacingUIHandle::SetUpShield() {
    SetObjectActive(shieldButton, true);
    ShowShieldBalance(ShieldBalance(financeData));
}

// A balance of 3 shows the number and hides the advert button; 0 or less does the reverse. Both
// SetUpShield and the wallet event end here, so the two views cannot disagree on the rule.
void MainMenuStreetRacingUIHandle::ShowShieldBalance(int32_t balance) {
    engine::Text* text = shieldText.Get();
    if (balance <= 0) {
        if (text) text->SetEnabled(false);
        SetObjectActive(shieldAdsButton, true);
        return;
    }
    SetObjectActive(shieldAdsButton, false);
    if (!text) return;
    text->SetEnabled(true);
    core::IntegerText::SetText(text, balance);
}

void MainMenuStreetRacingUIHandle::OnClick_Shield() {
    PlayerCarController* player = playerCar.Get();
    if (!player) return;
    if (ShieldBalance(financeData) >= 1) {
        player->UsingShield(false);
        // Reads the wallet again, so the number shown is the one after the use.
        SetUpShield();
        return;
    }
    // The pause has two ways out, the reward callback and the coroutine below. After a granted
    // reward both call ResetTimeScale, so that call has to tolerate being repeated.
    player->PauseTimeScale();
    if (Kestrun::IAAController* ads = Kestrun::IAAController::Instance()) {
        ads->ShowRewardAds(
            [self = engine::Ref<MainMenuStreetRacingUIHandle>(this)] {
                MainMenuStreetRacingUIHandle* screen = self.Get();
                if (!screen) return;
                if (state::FinanceDataSO* wallet = screen->financeData.Get())
                    wallet->IncreaseFinance(state::FinanceType::Shield, kShieldRefill, "", "");
                screen->SetUpShield();
                if (PlayerCarController* car = screen->playerCar.Get()) car->ResetTimeScale();
            },
            kShieldPlacement);
    }
    // Started even without an advert controller; otherwise the pause above would have nothing to
    // end it.
    StartCoroutine(IEResumeAfterAdvert());
}

// Waits for as long as an advert is showing and goes straight on when none is. The car is looked
// up after the wait, since it may have gone in the meantime.
engine::Routine MainMenuStreetRacingUIHandle::IEResumeAfterAdvert() {
    // Nothing else resumes a street race after an advert that shows nothing or grants nothing.
    co_await engine::WaitWhile([] { return Kestrun::IAAController::IsAdsShowing(); });
    if (PlayerCarController* player = playerCar.Get()) player->ResetTimeScale();
}

// The value is shown as it comes, so it has to be the new balance and not the change. Other
// currencies are ignored.
void MainMenuStreetRacingUIHandle::OnUpdateDisplayFinance(state::FinanceType type, int32_t value) {
    if (type == state::FinanceType::Shield) ShowShieldBalance(value);
}

// The speed is refreshed here too, so the speedometer moves only as often as progress is reported.
void MainMenuStreetRacingUIHandle::OnProgressUpdate(float progress) {
    const PlayerCarController* player = playerCar.Get();
    VehicleMovement* movement = player ? player->vehicleMovement.Get() : nullptr;
    using state::VehicleUpgradeUtility;
    // Truncated, not rounded: 99.9 shows as 99. Without a movement component the display reads 0.
    const float kmh =
        movement ? std::trunc(movement->GetSurfaceSpeedDisplay() / VehicleUpgradeUtility::KM_PER_HOUR_SPEED_TO_PHYSICS_SPEED)
                 : 0.0f;
    // Casting NaN, infinity or a float beyond int32_t is undefined in C++. The finite test and the
    // clamp to one billion, below the limit of about 2.147 billion, rule that out.
    const int32_t speed = std::isfinite(kmh) ? static_cast<int32_t>(std::clamp(kmh, -1.0e9f, 1.0e9f)) : 0;
    if (engine::Text* digits = _textSpeed.Get()) core::IntegerText::SetText(digits, speed);
    // Uses the truncated speed, so bar and digits agree; the cast keeps the division in floating
    // point.
    if (engine::Image* bar = speedProgress.Get()) bar->SetFillAmount(static_cast<float>(speed) / VehicleUpgradeUtility::MAX_SPEED);
    if (engine::Image* fill = _roadProgress.Get()) fill->SetFillAmount(progress);
}

// Does no restart of its own: it ends the run through the car's death and leaves the rest to
// whatever handles that.
void MainMenuStreetRacingUIHandle::OnClick_Replay() {
    // The actor's death acts only on a living car under control.
    if (PlayerCarController* player = playerCar.Get()) player->Die(false);
}

void MainMenuStreetRacingUIHandle::OpenChallenge() {
    Travion::GameCommand::Add<Travion::PopupChallengeElement>().ActiveData(manager.Get()).Build();
}

void MainMenuStreetRacingUIHandle::OnClick_Challenge() {
    // A first run opens the challenge popup at once, while a replay asks for confirmation before
    // it.
    if (!sendData.isReplay) {
        StreetRacingTracking::ExitRacingMode();
        OpenChallenge();
        return;
    }
    // Captures the director and not the screen, so the answer still works if the screen has gone.
    // The question is released before the challenge popup opens, and the exit event waits until
    // that popup is complete.
    const auto leave = [director = manager] {
        Travion::GameCommand::Release<Travion::PopupNotificationElement>().Build();
        Travion::GameCommand::Add<Travion::PopupChallengeElement>()
            .ActiveData(director.Get())
            .OnCompleted([](engine::GameObject*) { StreetRacingTracking::ExitRacingMode(); })
            .Build();
    };
    const PopupNotificationDataPtr question =
        std::make_shared<PopupNotificationDirectional>("are_you_sure", "are_you_sure_title", nullptr, leave, false);
    Travion::GameCommand::Add<Travion::PopupNotificationElement>().ActiveData(question).Build();
}

void MainMenuStreetRacingUIHandle::OnKeyBack() {
    // Before the race the back key acts like the challenge button; during it the key does nothing.
    if (!isRacing) OnClick_Challenge();
}

void MainMenuStreetRacingUIHandle::OnReFocus() {
    const GamePlayModeManagerSO* modes = gameMode.Get();
    // Opening the challenge popup sent the exit event, so coming back sends a new start, but only
    // while the game is still in street mode.
    if (modes && modes->IsMode(GamePlayMode::StreetRacing)) StreetRacingTracking::StartRacingMode();
}

void MainMenuStreetRacingUIHandle::OnRelease(bool) {
    // May follow an exit already sent by OnClick_Challenge.
    StreetRacingTracking::ExitRacingMode();
}

}  // namespace race
