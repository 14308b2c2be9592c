#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace state {
class EconomicEventChannelSO;
class GameInfoDataSO;
class GamePlayDataSO;
}  // namespace state

namespace menus {

// The home screen's daily-reward button: shown from level 6 on (or once its feature popup has been
// seen), its red dot while the daily bonus is ready, the feature popup on level 5 and the automatic
// daily bonus.
class MainMenuDailyReward : public engine::Component {
public:
    static constexpr int32_t LEVEL_UNLOCK_DAILY_REWARD = 5;
    static constexpr int32_t kLevelAlwaysShown = 6;
    static constexpr engine::Vector2 kFreeCashWithDaily{109.1f, -480.6548f};  // free cash below the button
    static constexpr engine::Vector2 kFreeCashAlone{109.1f, -292.3f};        // free cash in its place

    state::GamePlayDataSO* gamePlayData = nullptr;
    state::GameInfoDataSO* gameInfoData = nullptr;
    state::EconomicEventChannelSO* economicEvent = nullptr;
    engine::Ref<engine::Canvas> financeShop;      // the currency bar raised above the daily bonus
    engine::Ref<engine::RectTransform> buttonAds;  // the free-cash button
    engine::Ref<engine::Sprite> dailyIcon;         // the feature popup's picture
    engine::Ref<engine::RectTransform> buttonDaily;  // its own rect, taken when created

    void Awake() override;

    void PreUpdate();
    void SetUI(bool shown);
    void SetUpNotification();
    void OnRefocus() { SetUpNotification(); }
    // The level-5 feature popup, once; true when it opened.
    bool CheckShowUnlockFeature();
    // The daily bonus opened by itself from level 5 on, from the second active day; true when it opened.
    bool CheckShowDaily();
    void AutoShowDailyReward() { OpenDailyBonus(false); }
    void OnClickDailyReward() { OpenDailyBonus(true); }
    void ShowTutorial();

private:
    int32_t Level() const;
    bool IsDailyBonusReady() const;
    void OpenDailyBonus(bool isClick);
};

}  // namespace menus
