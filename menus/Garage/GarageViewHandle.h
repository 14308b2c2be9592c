#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "flow/Runtime/Observer/IFlowListener.h"
#include "flow/Runtime/Observer/UIElementCallbackEvent.h"
#include "state/Garage/GarageActiveData.h"
#include "state/Seams/GarageRewardHook.h"

namespace core {
class SmoothFeedbacks;
}

namespace race {
class GamePlayManager;
class GamePlayManagerEventChannelSO;
class LevelDifficultySO;
}  // namespace race

namespace state {
class BaseVehicleDataSO;
class PlayerVehicle;
}  // namespace state

namespace menus {

class GarageCanvasControllerListener;
class GarageManager;
class GarageProperties;
class GarageTransactionAnimation;
class UpgradeManager;
class VehiclePreview;

// The garage screen: hides the race scene while it is shown, opens on the garage or the upgrade panel,
// reveals a pending reward item, switches between the panels and on closing returns to the race scene
// and to the home screen or the next end-of-race step.
class GarageViewHandle : public engine::Component, public Travion::IFlowListener {
public:
    static constexpr float kGarageBreakPoint = 0.55f;  // the garage panel's split of the screen
    static constexpr float kUpgradeBreakPoint = 0.5f;  // the upgrade panel's
    static constexpr float kRevealDelay = 0.75f;       // seconds before a reward's door opens
    static constexpr int kLoadingShield = 0;           // the loading overlay that shields a switch

    // Keeps the item as the pending reward; answers whether the garage is on screen.
    static bool RewardVehicleData(state::BaseVehicleDataSO* item);
    struct RewardState {
        bool hasReward = false;
        bool isShow = false;
    };
    static RewardState HasReward();
    static bool IsShow();

    void OnActive() override {}
    void OnActiveWithData(const std::any& data) override;
    void OnRelease(bool isReleaseImmediately) override;
    void OnKeyBack() override;
    void OnReFocus() override;

    void UpdateTitleStarWithAnimation(int32_t level);
    // Back to the race scene with the garage selection committed.
    void OpenGamePlayScene();

    // Bound to the upgrade button and the upgrade panel's tap-to-continue.
    void ChangeToUpgrade();
    void OnClick_TapToContinue();
    void ChangeToGarage();
    // Called by event steps of the change timelines.
    void ChangeToUpgrade_Event();
    void ChangeToGarage_Event();

    race::GamePlayManager* Manager() const { return manager.Get(); }
    const state::GarageActiveData& ActiveData() const { return activeData; }
    state::PlayerVehicle* PlayerVehicle() const { return playerVehicle; }
    race::LevelDifficultySO* LevelDifficulty() const { return levelDifficulty; }
    engine::GameObject* UpgradeButton() const { return upgradeButton.Get(); }
    VehiclePreview* GaragePreview() const { return garagePreview.Get(); }
    GarageManager* Garage() const { return garage.Get(); }
    UpgradeManager* Upgrade() const { return upgrade.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // ------------------------------------------------------------------ set in the template
    state::PlayerVehicle* playerVehicle = nullptr;
    race::LevelDifficultySO* levelDifficulty = nullptr;
    race::GamePlayManagerEventChannelSO* gameplayEventChannel = nullptr;
    engine::Ref<GarageTransactionAnimation> garageTransactionAnimation;
    engine::Ref<GarageManager> garage;
    engine::Ref<UpgradeManager> upgrade;
    engine::Ref<engine::GameObject> upgradeButton;
    engine::Ref<core::SmoothFeedbacks> changeToUpgradeAnimation;
    engine::Ref<core::SmoothFeedbacks> changeToGarageAnimation;
    engine::Ref<core::SmoothFeedbacks> garageHideAnimation;
    engine::Ref<core::SmoothFeedbacks> upgradeHideAnimation;
    engine::Ref<core::SmoothFeedbacks> upgradeShowAnimation;
    engine::Ref<core::SmoothFeedbacks> garageShowAnimation;
    engine::Ref<VehiclePreview> garagePreview;
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::RectTransform> uiBreakPoint;
    engine::Ref<GarageCanvasControllerListener> listener;
    engine::Ref<GarageProperties> properties;

private:
    void OnShowCompleted();
    void CheckHasReward(bool onRefocus);
    void OnRewardRevealed(state::BaseVehicleDataSO* item, bool onRefocus);
    void SetBreakPoint(float y);
    void ShowPreview(bool shown);
    void RunThenHideShield(core::SmoothFeedbacks* animation);

    engine::Ref<race::GamePlayManager> manager;  // the race director, from the request channel
    state::GarageActiveData activeData;
    int32_t cameraGameCullingMask = 0;  // the race camera's mask while the garage is shown
    bool enableKeyCallback = true;      // the tap-to-continue may still act
    bool m_RaceCameraHidden = false;    // the mask above is the race camera's own, not yet restored
    std::shared_ptr<Travion::UIElementCallbackEvent> delegates;  // the garage element's events
};

}  // namespace menus
