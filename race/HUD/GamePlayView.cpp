/*
 * Drives the race HUD from the race's progress event, the wallet's balance event and two channels,
 * one for the nitro reminder and one for the close-car marker. OnActiveWithData receives the
 * director, subscribes to its progress, fills in the read-outs and only then starts the race. From
 * there OnProgressUpdate refreshes speed, bar and place. A boost button either uses a boost
 * through the player car or freezes the race for a rewarded advert, whose reward arrives in
 * OnRefillRewarded. The developer flags and the shield reminder live in process-wide state and
 * outlast a single HUD.
 */
#include "race/HUD/GamePlayView.h"

#include <charconv>

#include "ads/InAppAdvertising/IAAController.h"
#include "core/EventChannels/Channels.h"
#include "core/GameUtilities/IntegerText.h"
#include "core/GameUtilities/SpeedUnitsUtility.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "core/Motion/MotionContainer.h"
#include "core/TweenAnimation/SmoothFeedbacks.h"
#include "dashboard/Builder/Dashboard.h"
#include "engine/core/ResettableState.h"
#include "engine/math/Mathf.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Player/PlayerCarController.h"
#include "race/Progress/GameProgressManager.h"
#include "services/KestrunTracking/GAME_PLAY.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"
#include "state/Vehicle/VehicleUpgradeUtility.h"

namespace race {
namespace {

// The HUD's process-wide members.
struct GamePlayViewStatics {
    bool showAllUI = true;                   // the developer's show-all flag
    bool showNitroShield = true;             // the developer's boost-buttons flag
    std::function<void(bool)> remindShield;  // the shield reminder of the HUD created last
};

GamePlayViewStatics& Statics() {
    return engine::ResettableState<GamePlayViewStatics>();
}

// Written by hand, so it has to be changed together with kNitroRefill, the amount the advert
// really adds.
constexpr const char* kFreeNitroLabel = "+2";

void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

void SetTextEnabled(const engine::Ref<engine::Text>& text, bool enabled) {
    if (engine::Text* target = text.Get()) target->SetEnabled(enabled);
}

void WriteText(const engine::Ref<engine::Text>& text, std::string_view value) {
    if (engine::Text* target = text.Get()) target->SetText(value);
}

void WriteNumber(const engine::Ref<engine::Text>& text, int32_t value) {
    if (engine::Text* target = text.Get()) core::IntegerText::SetText(target, value);
}

}  // namespace

// Hashed once at start-up, so playing the banner passes a ready number instead of hashing the name
// again.
const int32_t GamePlayView::k_FlagAnimation = engine::Animator::StringToHash("FlagAnimation");

bool GamePlayView::ShowAllUI() {
    return Statics().showAllUI;
}

bool GamePlayView::ShowNitroShield() {
    return Statics().showNitroShield;
}

std::function<void(bool)>& GamePlayView::remindShield() {
    return Statics().remindShield;
}

// ---------------------------------------------------------------------- the flow

void GamePlayView::Awake() {
    // The function stays in the process-wide state after this HUD is gone, so it captures a Ref
    // instead of a bare pointer and does nothing once that yields null.
    remindShield() = [self = engine::Ref<GamePlayView>(this)](bool active) {
        if (GamePlayView* view = self.Get()) view->RemindShield(active);
    };
    // A one-digit place needs 14 characters, as in "3<size=70pt>/8" (1 + 11 + 2), so rebuilding
    // the text during the race does not allocate.
    builderRank.reserve(16);
    TravionUICanvasWithAnimation::Awake();
    state::GamePlayViewHook::Install(this);
}

void GamePlayView::OnDestroy() {
    state::GamePlayViewHook::Uninstall(this);
}

void GamePlayView::OnEnable() {
    TravionUICanvasWithAnimation::OnEnable();
    // Anchor x 2.0 lies outside the parent's 0 to 1 range, which keeps the marker out of view
    // until a warning value moves it.
    if (engine::RectTransform* marker = warning.Get()) {
        marker->SetAnchorMin({kWarningHiddenX, kWarningHiddenY});
        marker->SetAnchorMax({kWarningHiddenX, kWarningHiddenY});
    }
    if (engine::Transform* bar = progress.Get()) bar->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (state::FinanceDataSO* wallet = financeData.Get())
        wallet->OnFinanceDataChange.Add(this, &GamePlayView::OnUpdateDisplayFinance);
    if (remindNitro) remindNitro->OnEventRaised.Add(this, &GamePlayView::RemindNitro);
    if (warningChannel) warningChannel->OnEventRaised.Add(this, &GamePlayView::OnWarningChange);
}

void GamePlayView::OnDisable() {
    TravionUICanvasWithAnimation::OnDisable();
    if (state::FinanceDataSO* wallet = financeData.Get())
        wallet->OnFinanceDataChange.Remove(this, &GamePlayView::OnUpdateDisplayFinance);
    if (remindNitro) remindNitro->OnEventRaised.Remove(this, &GamePlayView::RemindNitro);
    if (warningChannel) warningChannel->OnEventRaised.Remove(this, &GamePlayView::OnWarningChange);
    // This subscription is made in OnActiveWithData, not in OnEnable, so a HUD that is enabled
    // again gets no progress until it is activated again.
    SubscribeProgress(false);
}

void GamePlayView::OnActiveWithData(const std::any& data) {
    // If the payload does not convert to a director, manager becomes null and the method ends
    // before anything is subscribed or started.
    manager = Convert<GamePlayManager*>(data).value_or(nullptr);
    GamePlayManager* director = manager.Get();
    if (!director) return;
    if (director->IsKnockOutMode()) {
        if (engine::Animator* flag = flagAnimator.Get()) {
            flag->gameObject()->SetActive(true);
            flag->Play(k_FlagAnimation);
        }
    }
    // Subscribing, storing the player car and writing the start values all come before StartRace,
    // so the first progress event finds the car set and SetUp cannot overwrite live values.
    SubscribeProgress(true);
    playerCar = director->playerCar;
    SetUp();
    director->StartRace();
    // Without the dashboard the two developer flags are not applied, and both groups keep the
    // active state they already have.
    if (dashboard::Dashboard::IsExist()) {
        SetObjectActive(allView, ShowAllUI());
        SetObjectActive(nitroShieldView, ShowNitroShield());
    }
    // The label follows the unit the digits are shown in, with or without the dashboard.
    WriteText(unitsText, core::SpeedUnitsUtility::UnitsString());
}

// Completion is reported on both paths: at once when no motion is set, otherwise from the motion's
// callback. The callback holds a Ref because it can run after the HUD is gone.
void GamePlayView::OnShow() {
    core::SmoothFeedbacks* show = showAnimation.Get();
    if (!show) {
        OnShowCompleted();
        return;
    }
    show->Execute([self = engine::Ref<GamePlayView>(this)] {
        if (GamePlayView* view = self.Get()) view->OnShowCompleted();
    });
}

// Works like OnShow: a missing hide motion must still lead to OnHideCompleted, or hiding would
// never be reported as finished.
void GamePlayView::OnHide() {
    core::SmoothFeedbacks* hide = hideAnimation.Get();
    if (!hide) {
        OnHideCompleted();
        return;
    }
    hide->Execute([self = engine::Ref<GamePlayView>(this)] {
        if (GamePlayView* view = self.Get()) view->OnHideCompleted();
    });
}

void GamePlayView::SubscribeProgress(bool subscribe) {
    GamePlayManager* director = manager.Get();
    GameProgressManager* race = director ? director->progressManager.Get() : nullptr;
    if (!race) return;
    // Removing first keeps a single subscription when the HUD is activated twice with the same
    // director; otherwise each event would run OnProgressUpdate twice.
    race->onProgressUpdate.Remove(this, &GamePlayView::OnProgressUpdate);
    if (subscribe) race->onProgressUpdate.Add(this, &GamePlayView::OnProgressUpdate);
}

// ---------------------------------------------------------------------- race read-outs

void GamePlayView::SetUp() {
    currentRank = -1;  // the field may differ from the last race's
    SetLevel(CurrentLevel());
    SetProgress(0.0f);
    // Shows the last place of the field, 2 of 2 or 8 of 8, until the first progress event brings
    // the real one.
    SetRank(IsKnockOut() ? 2 : 8);
    SetUpNitro();
    SetUpShield();
}

void GamePlayView::SetLevel(int32_t level) {
    core::LocalizedTextComponent* text = levelText.Get();
    if (!text) return;
    text->SetVariable("level", int64_t{level});
    text->RefreshString();
}

void GamePlayView::SetRank(int32_t rank) {
    // Only the place is compared, not the field size, so a change from "/8" to "/2" alone would go
    // unnoticed without the reset in SetUp.
    if (rank == currentRank) return;
    currentRank = rank;
    // The longest int32_t, -2147483648, takes 11 characters, so to_chars cannot run out of room
    // and its error code needs no check.
    char digits[12];
    const auto written = std::to_chars(digits, digits + sizeof digits, rank);
    // to_chars adds no terminating null, so the end of the digits is taken from the returned
    // pointer.
    builderRank.assign(digits, written.ptr);
    builderRank.append(k_SizeText);
    builderRank.append(IsKnockOut() ? "/2" : "/8");
    WriteText(textRank, builderRank);
}

void GamePlayView::OnProgressUpdate(float fraction) {
    // Kept so that OnClick_Replay can report how far this try got.
    currentProgress = fraction;
    PlayerCarController* player = PlayerCar();
    VehicleMovement* movement = player ? player->vehicleMovement.Get() : nullptr;
    if (movement) {
        // Dividing by the km/h-to-physics factor turns the value back into km/h, the unit SetSpeed
        // expects.
        const float kmPerHour = movement->GetSurfaceSpeedDisplay() /
                                state::VehicleUpgradeUtility::KM_PER_HOUR_SPEED_TO_PHYSICS_SPEED;
        SetSpeed(engine::Mathf::ToIntSaturated(kmPerHour));  // a speed that is not finite shows 0
    }
    SetProgress(fraction);
    if (!player) return;
    // The knock-out shows a field of two, so any place behind the first is written as 2: rank 5
    // becomes 2, rank 1 stays 1.
    const int32_t place = IsKnockOut() && player->rank > 1 ? 2 : player->rank;
    SetRank(place);
}

// Only the digits are converted to the chosen unit. The bar stays in km/h because kMaxSpeedBar is:
// 152 km/h fills 152 / 304 = 0.5 in either unit.
void GamePlayView::SetSpeed(int32_t kmPerHour) {
    WriteNumber(textSpeed, core::SpeedUnitsUtility::Convert(kmPerHour));
    if (engine::Image* bar = speedProgress.Get())
        bar->SetFillAmount(static_cast<float>(kmPerHour) / kMaxSpeedBar);
}

void GamePlayView::SetProgress(float fraction) {
    if (engine::Image* bar = imageProgress.Get()) bar->SetFillAmount(fraction);
}

void GamePlayView::OnWarningChange(float value) {
    engine::RectTransform* marker = warning.Get();
    if (!marker) return;
    const float x = marker->anchorMin().x;
    // A value inside 0 to 1 is approached step by step: from the hidden 2.0 towards 0.5 the first
    // step gives 2.0 + (0.5 - 2.0) * 0.35 = 1.475. A value outside that range is taken as it is,
    // so the marker leaves in one jump.
    const float target = value >= 0.0f && value <= 1.0f ? x + (value - x) * kWarningEasing : value;
    // The warning is sent every frame; a marker already in place is left alone.
    const engine::Vector2 min = marker->anchorMin();
    const engine::Vector2 max = marker->anchorMax();
    // Exact comparison works here because a repeated outside value gives the very same target
    // again. The height is compared too, since a parked marker sits at 0.25 and must still be
    // moved to kWarningHeight.
    if (min.x == target && min.y == kWarningHeight && max.x == target && max.y == kWarningHeight) return;
    marker->SetAnchorMin({target, kWarningHeight});
    marker->SetAnchorMax({target, kWarningHeight});
}

// ---------------------------------------------------------------------- boosts

void GamePlayView::SetUpNitro() {
    // The unlock level itself counts as unlocked: with a setting of 5, level 4 hides the button
    // and level 5 shows it.
    if (CurrentLevel() < Remote().levelUnlockNitro) {
        SetObjectActive(nitroButton, false);
        return;
    }
    SetObjectActive(nitroButton, true);
    const int32_t balance = Balance(state::FinanceType::Nitro);
    if (balance <= 0) WriteText(freeNitroText, kFreeNitroLabel);
    ShowNitroBalance(balance);
}

void GamePlayView::SetUpShield() {
    if (CurrentLevel() < Remote().levelUnlockShield) {
        SetObjectActive(shieldButton, false);
        return;
    }
    SetObjectActive(shieldButton, true);
    ShowShieldBalance(Balance(state::FinanceType::Shield));
}

// The value is displayed as the new balance, not added to the old one. Cash has no read-out on
// this HUD.
void GamePlayView::OnUpdateDisplayFinance(state::FinanceType type, int32_t value) {
    switch (type) {
        case state::FinanceType::Nitro:
            ShowNitroBalance(value);
            break;
        case state::FinanceType::Shield:
            ShowShieldBalance(value);
            break;
        case state::FinanceType::Cash:
            break;
    }
}

// At zero the advert badge takes the place of the number, so the text is emptied instead of
// showing 0.
void GamePlayView::ShowNitroBalance(int32_t value) {
    if (value <= 0) {
        SetObjectActive(nitroAdsButton, true);
        WriteText(nitroText, "");
        return;
    }
    SetObjectActive(nitroAdsButton, false);
    WriteNumber(nitroText, value);
}

void GamePlayView::ShowShieldBalance(int32_t value) {
    if (value <= 0) {
        // The shield text is disabled, not emptied, so the branch for a positive balance has to
        // enable it again.
        SetTextEnabled(shieldText, false);
        SetObjectActive(shieldAdsButton, true);
        return;
    }
    SetObjectActive(shieldAdsButton, false);
    SetTextEnabled(shieldText, true);
    WriteNumber(shieldText, value);
}

void GamePlayView::OnClick_Nitro() {
    PlayerCarController* player = PlayerCar();
    if (!player) return;
    // The empty-balance path leaves without refreshing the button, because OnRefillRewarded does
    // that once the reward is in.
    if (Balance(state::FinanceType::Nitro) < 1) {
        ShowRefillAdvert(kNitroPlacement, state::FinanceType::Nitro, kNitroRefill);
        return;
    }
    player->UsingNitro();
    if (core::MotionContainer* motion = motionRemind_Nitro.Get()) motion->Stop();
    // Comes after UsingNitro so that the balance read here is the one left by that use; at zero it
    // also writes the badge's label.
    SetUpNitro();
}

void GamePlayView::OnClick_Shield() {
    PlayerCarController* player = PlayerCar();
    if (!player) return;
    if (Balance(state::FinanceType::Shield) < 1) {
        ShowRefillAdvert(kShieldPlacement, state::FinanceType::Shield, kShieldRefill);
        return;
    }
    player->UsingShield(false);
    if (core::MotionContainer* motion = motionRemind_Shield.Get()) motion->Stop();
    SetUpShield();
}

void GamePlayView::ShowRefillAdvert(const char* placement, state::FinanceType type, int32_t amount) {
    PlayerCarController* player = PlayerCar();
    // Needs a player car, which both button handlers check before calling. The race is frozen
    // before the advert is requested, so it cannot run on behind it.
    player->PauseTimeScale();
    if (Kestrun::IAAController* ads = Kestrun::IAAController::Instance()) {
        ads->ShowRewardAds(
            [self = engine::Ref<GamePlayView>(this), type, amount] {
                if (GamePlayView* view = self.Get()) view->OnRefillRewarded(type, amount);
            },
            placement);
    }
    // No advert came up, so no reward will come to resume the race.
    if (!Kestrun::IAAController::IsAdsShowing()) player->ResetTimeScale();
}

void GamePlayView::OnRefillRewarded(state::FinanceType type, int32_t amount) {
    // The wallet is credited before the button is refreshed, so a nitro balance of 0 is shown as 2
    // and a shield balance of 0 as 3.
    if (state::FinanceDataSO* wallet = financeData.Get()) wallet->IncreaseFinance(type, amount, "", "");
    if (type == state::FinanceType::Nitro) {
        SetUpNitro();
    } else {
        SetUpShield();
    }
    // Ends the pause begun in ShowRefillAdvert, even when no wallet is set. The car is looked up
    // again because time has passed since the click.
    if (PlayerCarController* player = PlayerCar()) player->ResetTimeScale();
}

void GamePlayView::RemindNitro(bool active) {
    core::MotionContainer* motion = motionRemind_Nitro.Get();
    if (!motion) return;
    if (active) {
        motion->Execute();
    } else {
        motion->Stop();
    }
}

// Reached through the remindShield() function set in Awake, whereas RemindNitro is driven by the
// remindNitro channel.
void GamePlayView::RemindShield(bool active) {
    core::MotionContainer* motion = motionRemind_Shield.Get();
    if (!motion) return;
    if (active) {
        motion->Execute();
    } else {
        motion->Stop();
    }
}

void GamePlayView::OnClick_Replay() {
    PlayerCarController* player = PlayerCar();
    // A car that is already dead or not under control ignores the button, so no restart is
    // reported for it.
    if (!player || !player->isAlive || !player->canControl) return;
    // Reported before Die, while currentProgress still belongs to the try being given up.
    Kestrun::Tracking::GAME_PLAY::_DIE_RESTART(CurrentLevel(), currentProgress);
    player->Die(false);
}

// ---------------------------------------------------------------------- developer toggles

void GamePlayView::SetActiveAllUI(bool active) {
    // Affects only this HUD and leaves the stored flag alone; ToggleAllUI changes both.
    SetObjectActive(allView, active);
}

void GamePlayView::SetActiveNitroShieldUI(bool active) {
    SetObjectActive(nitroShieldView, active);
}

void GamePlayView::ToggleAllUI() {
    Statics().showAllUI = !Statics().showAllUI;
    SetActiveAllUI(Statics().showAllUI);
}

void GamePlayView::ToggleNitroShieldUI() {
    Statics().showNitroShield = !Statics().showNitroShield;
    SetActiveNitroShieldUI(Statics().showNitroShield);
}

// ---------------------------------------------------------------------- reads

bool GamePlayView::IsKnockOut() const {
    const GamePlayManager* director = manager.Get();
    // Without a director the race counts as a normal one with a field of 8.
    return director && director->IsKnockOutMode();
}

int32_t GamePlayView::CurrentLevel() const {
    const state::GamePlayDataSO* gamePlay = gamePlayData.Get();
    return gamePlay ? gamePlay->CurrentLevel() : state::GamePlayData().Level();
}

const state::RemoteData& GamePlayView::Remote() const {
    // Static because a reference to it is returned and must stay valid after the call.
    static const state::RemoteData defaults;
    const state::GameRemoteDataSO* remote = gameRemoteData.Get();
    return remote && remote->Data() ? *remote->Data() : defaults;
}

int32_t GamePlayView::Balance(state::FinanceType type) const {
    const state::FinanceDataSO* wallet = financeData.Get();
    const state::FinanceElementData* element = wallet ? wallet->GetFinanceElement(type) : nullptr;
    // A missing wallet or element counts as 0, which makes the button offer an advert instead of a
    // boost.
    return element ? element->Value().Value() : 0;
}

}  // namespace race
