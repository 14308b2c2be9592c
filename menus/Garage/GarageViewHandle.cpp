/*
 * Runs the garage screen from activation to release: it opens the garage or upgrade panel, or
 * reveals a pending reward, and blanks the race camera meanwhile. The view type in activeData
 * chooses the panel on opening, and later decides what the back key and the release do, so each
 * panel change must update it. The pending item and the on-screen flag are static, letting callers
 * leave an item without holding a screen. OnActiveWithData has to run first, since it stores the
 * race director and the camera mask that OpenGamePlayScene uses to bring the race back.
 */
#include "menus/Garage/GarageViewHandle.h"

#include "core/TweenAnimation/SmoothFeedbacks.h"
#include "engine/core/ResettableState.h"
#include "engine/render/Camera.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/Runtime/Components/FlowUICamera.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Observer/FlowListenerComponent.h"
#include "flow/Runtime/Observer/FlowObservable.h"
#include "menus/Garage/GarageCanvasControllerListener.h"
#include "menus/Garage/GarageManager.h"
#include "menus/Garage/GarageProperties.h"
#include "menus/Garage/Preview/GarageTransactionAnimation.h"
#include "menus/Garage/Preview/VehiclePreview.h"
#include "menus/Garage/Upgrade/UpgradeManager.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/GamePlay/GamePlayManagerEventChannelSO.h"
#include "services/KestrunTracking/GARAGE.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/Vehicle/VehicleColorDataSO.h"
#include "state/Vehicle/VehicleLedDataSO.h"
#include "state/Vehicle/VehicleWheelDataSO.h"

namespace menus {
namespace {

using ViewType = state::GarageActiveData::ViewType;

struct GarageStatics {
    state::BaseVehicleDataSO* rewardVehicleData = nullptr;  // the pending reward item
    bool isShow = false;                                    // the garage is on screen
};
GarageStatics& Statics() {
    return engine::ResettableState<GarageStatics>();
}

// Negative anchors place the upgrade panel outside its parent's rectangle; its anchored height is
// 0.765 - 0.35 = 0.415 of the parent's.
constexpr engine::Vector2 kUpgradeAnchorMin{0.0f, -0.765f};
constexpr engine::Vector2 kUpgradeAnchorMax{1.0f, -0.35f};

void SetUiCameraEnabled(bool enabled) {
    if (engine::Camera* camera = Travion::FlowUICamera::instance()) camera->SetEnabled(enabled);
}

}  // namespace

// There is a single slot: a second item set before the reveal replaces the first, and null empties
// it. The result tells the caller whether the garage is already on screen.
bool GarageViewHandle::RewardVehicleData(state::BaseVehicleDataSO* item) {
    Statics().rewardVehicleData = item;
    return Statics().isShow;
}

GarageViewHandle::RewardState GarageViewHandle::HasReward() {
    return {.hasReward = Statics().rewardVehicleData != nullptr, .isShow = Statics().isShow};
}

bool GarageViewHandle::IsShow() {
    return Statics().isShow;
}

void GarageViewHandle::Awake() {
    if (GarageManager* panel = garage.Get()) panel->OnInitialization(this);
}

void GarageViewHandle::OnEnable() {
    delegates = Travion::FlowObservable::UIEvent<Travion::GarageElement>();
    delegates->RegisterListener(this);
    delegates->OnShowCompleted.Add(this, &GarageViewHandle::OnShowCompleted);
}

// Uses the delegates kept from OnEnable, so the listener and the callback are removed from the
// same object they were added to.
void GarageViewHandle::OnDisable() {
    if (delegates) {
        delegates->UnregisterListener(this);
        delegates->OnShowCompleted.Remove(this, &GarageViewHandle::OnShowCompleted);
    }
    if (engine::GameObject* screen = canvas.Get()) {
        screen->SetActive(false);
        ShowPreview(false);
    }
}

void GarageViewHandle::ShowPreview(bool shown) {
    if (VehiclePreview* preview = garagePreview.Get()) preview->gameObject()->SetActive(shown);
}

// Equal minimum and maximum y anchors make a full-width line at that fraction of the parent's
// height.
void GarageViewHandle::SetBreakPoint(float y) {
    if (engine::RectTransform* point = uiBreakPoint.Get()) {
        point->SetAnchorMin({0.0f, y});
        point->SetAnchorMax({1.0f, y});
    }
}

void GarageViewHandle::OnActiveWithData(const std::any& data) {
    enableKeyCallback = true;
    if (playerVehicle) playerVehicle->GarageOnActive();
    Statics().isShow = true;
    // Data that does not convert falls back to a default GarageActiveData, so the code below
    // always has a view and tutorial type.
    activeData = Travion::FlowListenerComponent::Convert<state::GarageActiveData>(data).value_or(
        state::GarageActiveData{});

    manager = gameplayEventChannel ? gameplayEventChannel->RaiseEvent() : nullptr;
    if (race::GamePlayManager* director = manager.Get()) director->SetActiveMap(false);

    if (engine::GameObject* screen = canvas.Get()) screen->SetActive(true);
    ShowPreview(true);
    GarageManager* panel = garage.Get();
    UpgradeManager* upgradePanel = upgrade.Get();
    // Both panels start hidden, so a view left open by an earlier activation cannot show beside
    // the new one.
    if (panel) panel->OnHide();
    if (upgradePanel) upgradePanel->gameObject()->SetActive(false);

    // A pending reward takes precedence over the requested view: the garage panel is shown for it
    // and the upgrade panel stays hidden. The view type still governs the back key and release
    // afterwards.
    if (!Statics().rewardVehicleData) {
        if (upgradePanel) {
            if (auto* rect = upgradePanel->GetComponent<engine::RectTransform>()) {
                rect->SetAnchorMin(kUpgradeAnchorMin);
                rect->SetAnchorMax(kUpgradeAnchorMax);
            }
            // Set before OnShow below, so the panel already has its handle when it opens.
            upgradePanel->m_Handle = this;
        }
        switch (activeData.viewType) {
            case ViewType::Upgrade:
                if (upgradePanel) upgradePanel->OnShow(false);
                SetBreakPoint(kUpgradeBreakPoint);
                break;
            case ViewType::UpgradeGamePlay:
                SetBreakPoint(kUpgradeBreakPoint);
                if (upgradePanel) upgradePanel->OnShow(true);
                break;
            case ViewType::Garage:
            case ViewType::Reward:
                SetBreakPoint(kGarageBreakPoint);
                if (panel) panel->OnShow(true);
                break;
        }
        if (GarageCanvasControllerListener* follow = listener.Get()) follow->UpdateFollow();
    } else {
        if (panel) panel->OnShow(false);
        CheckHasReward(false);
    }

    // A zero culling mask makes the camera draw no layers while it stays enabled. The old mask is
    // saved first, and the flag records that there is one to restore.
    if (engine::Camera* raceCamera = manager ? manager->MainCamera() : nullptr) {
        cameraGameCullingMask = raceCamera->cullingMask();
        raceCamera->SetCullingMask(0);
        m_RaceCameraHidden = true;
    }
}

// Picks up an item that was put in the slot while the screen was already open.
void GarageViewHandle::OnReFocus() {
    CheckHasReward(true);
}

void GarageViewHandle::CheckHasReward(bool onRefocus) {
    state::BaseVehicleDataSO* item = Statics().rewardVehicleData;
    if (!item) return;
    // Only a reveal on opening turns the UI camera off here; OnRewardRevealed turns it back on.
    if (!onRefocus) SetUiCameraEnabled(false);
    // The completion may run after this screen is gone, so it holds a reference it can test
    // instead of a bare this.
    const engine::Ref<GarageViewHandle> self(this);
    auto completion = [self, item, onRefocus] {
        if (GarageViewHandle* screen = self.Get()) screen->OnRewardRevealed(item, onRefocus);
    };
    GarageTransactionAnimation* cinematic = garageTransactionAnimation.Get();
    // With no cinematic the item is still granted, at once. The slot is emptied before the
    // completion so that the same item is not found pending again.
    if (!cinematic) {
        Statics().rewardVehicleData = nullptr;
        completion();
        return;
    }
    // The item's runtime type selects the OpenAnimation overload.
    if (auto* body = dynamic_cast<state::VehicleBodyDataSO*>(item)) {
        cinematic->OpenAnimation(body, onRefocus, completion, kRevealDelay);
    } else if (auto* wheel = dynamic_cast<state::VehicleWheelDataSO*>(item)) {
        cinematic->OpenAnimation(wheel, onRefocus, completion, kRevealDelay);
    } else if (auto* color = dynamic_cast<state::VehicleColorDataSO*>(item)) {
        cinematic->OpenAnimation(color, onRefocus, completion, kRevealDelay);
    } else if (auto* led = dynamic_cast<state::VehicleLedDataSO*>(item)) {
        cinematic->OpenAnimation(led, onRefocus, completion, kRevealDelay);
    }
    // Cleared once the reveal has been handed over, so a later refocus does not replay it; the
    // completion carries its own copy of the pointer.
    Statics().rewardVehicleData = nullptr;
}

void GarageViewHandle::OnRewardRevealed(state::BaseVehicleDataSO* item, bool onRefocus) {
    GarageManager* panel = garage.Get();
    if (panel) {
        if (auto* body = dynamic_cast<state::VehicleBodyDataSO*>(item)) {
            // Only a body passes onRefocus on as updateView; the other kinds pass false in both
            // cases.
            panel->UnlockBodyOnRefocus(body, onRefocus);
        } else if (auto* wheel = dynamic_cast<state::VehicleWheelDataSO*>(item)) {
            panel->UnlockWheelOnRefocus(wheel, false);
        } else if (auto* color = dynamic_cast<state::VehicleColorDataSO*>(item)) {
            panel->UnlockColorOnRefocus(color, false);
        } else if (auto* led = dynamic_cast<state::VehicleLedDataSO*>(item)) {
            panel->UnlockLedOnRefocus(led, false);
        }
    }
    // A body revealed on refocus is the one case that leaves the UI camera as it is. A wheel on
    // refocus, or a body revealed on opening, enables it.
    if (!onRefocus || !dynamic_cast<state::VehicleBodyDataSO*>(item)) SetUiCameraEnabled(true);
}

// Tutorials wait for the show to complete, and activeData says which one was requested, if any.
void GarageViewHandle::OnShowCompleted() {
    GarageManager* panel = garage.Get();
    if (!panel) return;
    switch (activeData.tutorialType) {
        case state::GarageActiveData::TutorialType::Color:
            panel->ShowTutorialColor();
            break;
        case state::GarageActiveData::TutorialType::Wheel:
            panel->ShowTutorialWheel();
            break;
        case state::GarageActiveData::TutorialType::None:
            break;
    }
}

// The shield is lifted on both paths, after the animation or immediately, because the panel
// changes raise it beforehand and input would otherwise stay covered.
void GarageViewHandle::RunThenHideShield(core::SmoothFeedbacks* animation) {
    auto hideShield = [] { Travion::GameCommand::LoadingOff(kLoadingShield); };
    if (animation) {
        animation->Execute(hideShield);
    } else {
        hideShield();
    }
}

void GarageViewHandle::ChangeToUpgrade() {
    // Already in an upgrade view: leaving here avoids raising the shield and starting the
    // animations a second time.
    if (activeData.viewType == ViewType::Upgrade || activeData.viewType == ViewType::UpgradeGamePlay) return;
    Kestrun::Tracking::GARAGE::_CLICK_UPGRADE_BUTTON();
    if (GarageManager* panel = garage.Get()) panel->ResetWheelAndColorOnNoneUnlock();
    activeData.viewType = ViewType::Upgrade;
    Travion::GameCommand::LoadingOn(kLoadingShield);
    if (core::SmoothFeedbacks* hide = garageHideAnimation.Get()) hide->Execute();
    const engine::Ref<GarageManager> panel(garage);
    // With a change animation, the garage panel is hidden only when it finishes. Without one, the
    // event step runs directly and the panel is hidden right after. The shield raised above comes
    // down through ChangeToUpgrade_Event, so that step has to run in either case.
    if (core::SmoothFeedbacks* change = changeToUpgradeAnimation.Get()) {
        change->Execute([panel] {
            if (GarageManager* garagePanel = panel.Get()) garagePanel->OnHide();
        });
    } else {
        ChangeToUpgrade_Event();
        if (GarageManager* garagePanel = panel.Get()) garagePanel->OnHide();
    }
}

void GarageViewHandle::ChangeToUpgrade_Event() {
    if (UpgradeManager* upgradePanel = upgrade.Get()) upgradePanel->OnShow(false);
    RunThenHideShield(upgradeShowAnimation.Get());
}

// The mirror of ChangeToUpgrade. The view type changes before any animation, so a back key pressed
// during the change already goes to the garage panel.
void GarageViewHandle::ChangeToGarage() {
    activeData.viewType = ViewType::Garage;
    Travion::GameCommand::LoadingOn(kLoadingShield);
    if (core::SmoothFeedbacks* hide = upgradeHideAnimation.Get()) hide->Execute();
    const engine::Ref<UpgradeManager> panel(upgrade);
    // Deactivation is kept for the end of the change, so the upgrade panel stays active while its
    // hide animation starts.
    auto hideUpgrade = [panel] {
        if (UpgradeManager* upgradePanel = panel.Get()) upgradePanel->gameObject()->SetActive(false);
    };
    if (core::SmoothFeedbacks* change = changeToGarageAnimation.Get()) {
        change->Execute(hideUpgrade);
    } else {
        ChangeToGarage_Event();
        hideUpgrade();
    }
}

void GarageViewHandle::ChangeToGarage_Event() {
    if (GarageManager* panel = garage.Get()) panel->OnShow(true);
    RunThenHideShield(garageShowAnimation.Get());
}

// A reward view ignores the key. An upgrade view opened from the garage steps back to it, while
// one opened from gameplay leaves the decision to the upgrade panel.
void GarageViewHandle::OnKeyBack() {
    switch (activeData.viewType) {
        case ViewType::Reward:
            break;
        case ViewType::Garage:
            if (GarageManager* panel = garage.Get()) panel->OnKeyBack();
            break;
        case ViewType::Upgrade:
            ChangeToGarage();
            break;
        case ViewType::UpgradeGamePlay:
            if (UpgradeManager* upgradePanel = upgrade.Get()) upgradePanel->OnKeyBack();
            break;
    }
}

void GarageViewHandle::OnClick_TapToContinue() {
    // Accepts one tap per activation: the flag is set again only in OnActiveWithData, so a double
    // tap does not send the back key twice.
    if (!enableKeyCallback) return;
    enableKeyCallback = false;
    if (UpgradeManager* upgradePanel = upgrade.Get()) upgradePanel->OnKeyBack();
}

void GarageViewHandle::OnRelease(bool /*isReleaseImmediately*/) {
    // Cleared before the handover, so an item offered during the closing calls is reported as
    // arriving with the garage off screen.
    Statics().isShow = false;
    switch (activeData.viewType) {
        case ViewType::Garage:
        case ViewType::Upgrade:
            if (GarageManager* panel = garage.Get()) panel->OnClosed();
            break;
        case ViewType::Reward:
            OpenGamePlayScene();
            break;
        case ViewType::UpgradeGamePlay:
            if (race::GamePlayManager* director = manager.Get()) director->HandleCompleted();
            break;
    }
}

// Brings the race back in the reverse of activation: preview off, map on, director told, camera
// restored. Without a director only the preview is hidden.
void GarageViewHandle::OpenGamePlayScene() {
    ShowPreview(false);
    race::GamePlayManager* director = manager.Get();
    if (!director) return;
    director->SetActiveMap(true);
    director->OnGarageClose();
    if (engine::Camera* raceCamera = director->MainCamera()) {
        raceCamera->SetEnabled(true);
        // The saved mask is applied only if activation really stored one; otherwise the camera
        // keeps its present mask. Clearing the flag below stops a second call from applying an old
        // mask.
        if (m_RaceCameraHidden) raceCamera->SetCullingMask(cameraGameCullingMask);
    }
    m_RaceCameraHidden = false;
}

// A level change touches two places: the stars in the stats panel, with their effect, and the
// garage panel's own UpgradeStar.
void GarageViewHandle::UpdateTitleStarWithAnimation(int32_t level) {
    if (GarageProperties* panel = properties.Get()) panel->UpdateStarWithAnimation(level);
    if (GarageManager* panel = garage.Get()) panel->UpgradeStar();
}

}  // namespace menus
