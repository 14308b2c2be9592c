/*
 * Decides when the daily-reward button, its red dot and its popups appear. PreUpdate refreshes the
 * button and the dot from the level, the saved feature flag and the bonus state. The two Check
 * methods open a popup when their conditions hold and report it to the caller. On the unlock level
 * the path runs from the feature popup through the tutorial to the daily bonus, each stage
 * starting from the callback of the one before.
 */
#include "menus/Home/MainMenuDailyReward.h"

#include "core/NotificationSystem/DotNotificationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "flow/ElementScripts/GameTutorialElement.h"
#include "flow/ElementScripts/PopupDailyBonusElement.h"
#include "flow/ElementScripts/PopupUnlockFeatureElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Home/HomeViewport.h"
#include "menus/Tutorial/TutorialActiveData.h"
#include "state/DailyBonus/DailyBonusConfig.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"

namespace menus {
namespace {

constexpr const char* kFeatureEntry = "daily_reward";
constexpr int32_t kAutoShowDay = 2;  // the automatic daily bonus from the second active day on

}  // namespace

void MainMenuDailyReward::Awake() {
    buttonDaily = gameObject()->GetComponent<engine::RectTransform>();
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.Add(this, &MainMenuDailyReward::OnClickDailyReward);
}

// Without game data the level counts as 1, which keeps the unlock and the automatic bonus closed.
int32_t MainMenuDailyReward::Level() const { return gamePlayData ? gamePlayData->CurrentLevel() : 1; }

void MainMenuDailyReward::PreUpdate() {
    const state::GameInfoData* info = gameInfoData ? gameInfoData->Data().get() : nullptr;
    // On level 5 the button stays hidden until the saved flag is set; from level 6 on it shows
    // even if the feature popup never opened.
    const bool shown = Level() >= kLevelAlwaysShown || (info && info->IsShowFeatureDailyReward());
    SetUI(shown);
    SetUpNotification();
}

void MainMenuDailyReward::SetUI(bool shown) {
    gameObject()->SetActive(shown);
    // The free-cash button takes the daily button's place when that is hidden, so the column has
    // no gap.
    if (engine::RectTransform* freeCash = buttonAds.Get())
        freeCash->SetAnchoredPosition(shown ? kFreeCashWithDaily : kFreeCashAlone);
}

bool MainMenuDailyReward::IsDailyBonusReady() const {
    const state::EconomicDataSO* economy = economicEvent ? economicEvent->Economic() : nullptr;
    const state::DailyBonusConfig* daily = economy ? economy->dailyBonusConfig : nullptr;
    double seconds = 0.0;
    return daily && daily->IsReadyDailyBonus(seconds);
}

void MainMenuDailyReward::SetUpNotification() {
    if (IsDailyBonusReady()) {
        core::DotNotificationManager::Show(core::DotNotificationType::DailyBonus, 0, false);
    } else {
        core::DotNotificationManager::Hide(core::DotNotificationType::DailyBonus);
    }
}

bool MainMenuDailyReward::CheckShowUnlockFeature() {
    state::GameInfoData* info = gameInfoData ? gameInfoData->Data().get() : nullptr;
    // The level must match exactly: a player already past level 5 has the button anyway and gets
    // no popup.
    if (!info || info->IsShowFeatureDailyReward() || Level() != LEVEL_UNLOCK_DAILY_REWARD) return false;
    if (engine::RectTransform* freeCash = buttonAds.Get()) freeCash->SetAnchoredPosition(kFreeCashWithDaily);
    Travion::PopupUnlockFeatureElement::ActiveData data;
    data.content = kFeatureEntry;
    data.imageContent = dailyIcon;
    if (const engine::RectTransform* own = buttonDaily.Get()) {
        data.viewPort = HomeViewportPoint(*own);
        data.sizeDelta = HomeControlSize(*own);
    }
    // The button is shown before the tutorial starts, because the tutorial points at its rect.
    data.onClose = [self = engine::Ref<MainMenuDailyReward>(this)] {
        if (!self) return;
        self->SetUI(true);
        self->ShowTutorial();
    };
    Travion::GameCommand::Add<Travion::PopupUnlockFeatureElement>().ActiveData(std::move(data)).Build();
    // Saved as soon as the popup is requested, not when it closes, so a second check cannot open
    // it again.
    info->SetIsShowFeatureDailyReward(true);
    return true;
}

void MainMenuDailyReward::ShowTutorial() {
    TutorialActiveData data;
    data.target = buttonDaily;
    data.typeFocus = TutorialActiveData::TypeFocus::Circle;
    data.focusData.posClick = {0.0f, -70.0f};
    data.focusData.handScale = {1.0f, 1.0f, 1.0f};
    data.focusData.clickSize = {175.0f, 175.0f};
    data.focusData.onClick = [self = engine::Ref<MainMenuDailyReward>(this)] {
        // The tutorial is released even if this component has gone; only the daily bonus needs it
        // alive.
        Travion::GameCommand::Release<Travion::GameTutorialElement>().Build();
        if (self) self->AutoShowDailyReward();
    };
    Travion::GameCommand::Add<Travion::GameTutorialElement>().ActiveData(std::move(data)).Build();
}

bool MainMenuDailyReward::CheckShowDaily() {
    const state::GameInfoData* info = gameInfoData ? gameInfoData->Data().get() : nullptr;
    // At level 7 on the first active day this returns false; on the second day it opens the bonus,
    // provided it is ready.
    if (Level() < LEVEL_UNLOCK_DAILY_REWARD || !info || info->DayActive() < kAutoShowDay || !IsDailyBonusReady())
        return false;
    AutoShowDailyReward();
    return true;
}

void MainMenuDailyReward::OpenDailyBonus(bool isClick) {
    // Both the click and the automatic opening mark the daily bonus as shown; missing game data
    // does not stop the popup.
    if (state::GamePlayData* flags = gamePlayData ? gamePlayData->Data().get() : nullptr) flags->SetShowDaily(true);
    Travion::PopupDailyBonusElement::ActiveData data;
    data.financeCanvas = financeShop;
    data.isClick = isClick;
    Travion::GameCommand::Add<Travion::PopupDailyBonusElement>().ActiveData(std::move(data)).Build();
}

}  // namespace menus
