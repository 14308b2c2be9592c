#pragma once

#include <cstdint>
#include <memory>

#include "core/Localization/LocalizedTextComponent.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "menus/Garage/Upgrade/OfferInUpgradeView.h"
#include "menus/Garage/Upgrade/UpgradeOptionView.h"
#include "menus/Garage/Upgrade/UpgradeProgressGraphic.h"
#include "services/KestrunTracking/UPGRADE.h"
#include "state/Vehicle/UpgradeData.h"

namespace state {
class FinanceDataSO;
class GameInfoDataSO;
class VehicleBodyDataSO;
}  // namespace state

namespace menus {

class GarageProperties;
class GarageTransactionAnimation;
class GarageViewHandle;

// The garage's upgrade panel: buys the garage car's speed, acceleration and handling steps, raises the
// body level with a cinematic once a tier is complete, shows three cars to buy when the car is fully
// upgraded, and pays free cash for a rewarded advert.
class UpgradeManager : public engine::Component {
public:
    static constexpr const char* kTapToContinue = "tap_to_continue";  // after a race
    static constexpr const char* kTapToPlay = "tap_to_play";          // from the garage
    static constexpr float kLevelUpDelay = 1.0f;                      // seconds before the level-up
    static constexpr float kStarDelay = 0.5f;                         // seconds before the new star

    // Consecutive showings of the rows with every stat at its maximum; 0 otherwise.
    static int32_t CurrentOpenViewWithMaxOption();
    static void SetCurrentOpenViewWithMaxOption(int32_t value);
    // Lets game state zero the count when the race body changes.
    static void InstallOpenCounterHook();

    // Shows the panel; after a race (isWinGame) the preview is set from the garage selection.
    void OnShow(bool isWinGame);
    // Releases the garage.
    void OnKeyBack();
    void OnClick_WatchRewardedAds();
    void OnClick_LevelUp();
    void CallUpgradeAnimation();
    // The level-up cinematic has ended.
    void ResetView();
    // Bound to the level-up clip: the preview's body takes the garage body's level.
    void UpdateCarLevel();

    void OnUpdateMaxSpeed(int32_t steps);
    void OnUpdateAcceleration(int32_t steps);
    void OnUpdateHandling(int32_t steps);
    void OnOptionIsMax(bool value);

    // ------------------------------------------------------------------ set by the garage and its template
    state::FinanceDataSO* m_FinanceData = nullptr;
    state::GameInfoDataSO* m_GameInfoData = nullptr;
    GarageProperties* properties = nullptr;  // the stats panel
    GarageViewHandle* m_Handle = nullptr;    // set by the garage screen
    engine::Ref<core::TapToContinueAnimation> m_TapToContinue;
    engine::Ref<core::LocalizedTextComponent> m_TapToContinueText;
    engine::Ref<UpgradeOptionView> optionViewMaxSpeed;
    engine::Ref<UpgradeOptionView> optionViewAcceleration;
    engine::Ref<UpgradeOptionView> optionViewHandling;
    engine::Ref<GarageTransactionAnimation> m_Animation;  // the level-up cinematic
    engine::Ref<UpgradeProgressGraphic> _progressGraphic;
    engine::Ref<OfferInUpgradeView> _offerInUpgradeView;
    engine::Ref<engine::GameObject> _commonUpgradeView;  // holds the three rows
    engine::Ref<engine::Text> freeCashAmount;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    using FROM = Kestrun::Tracking::UPGRADE::FROM;

    // The three rows refresh, then the level-up check runs once.
    void RefreshRows();
    void OnUpdateStat(state::UpgradeType type, int32_t steps);
    bool AllRowsAtMax() const;
    state::VehicleBodyDataSO* GarageBody() const;
    engine::Routine IEShowTitleStar(int32_t level);

    std::shared_ptr<state::UpgradeData> upgradeData;  // the garage body's record
    FROM m_CurrentForm = FROM::NONE;                  // where the panel was opened from
    bool m_Tracking = false;                          // the open event was sent
    bool m_RefreshingRows = false;    // the three rows are refreshing: the level-up check waits for the last
    bool m_MaxDuringRefresh = false;  // a row reached its maximum during that refresh
};

}  // namespace menus
