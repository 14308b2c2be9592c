#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "menus/Garage/GarageTabView.h"
#include "menus/Garage/IButtonVehicleClick.h"
#include "state/Vehicle/UpgradeType.h"

namespace state {
class EconomicEventChannelSO;
class GamePlayDataSO;
class IFinanceHandle;
class PlayerVehicle;
class VehicleBodyDataSO;
class VehicleColorDataSO;
class VehicleLedDataSO;
class VehicleWheelDataSO;
}  // namespace state

namespace menus {

class GarageListView;
class GarageProperties;
class GarageTransactionAnimation;
class GarageViewHandle;

// The garage panel: four tabs of item cells (bodies, wheels, colours, LED kits), the 3D car following
// what is picked, unlocking by cash or adverts, the stats panel, the wheel and colour tutorials, and the
// garage's back key and close.
class GarageManager : public engine::Component, public IButtonVehicleClick {
public:
    static constexpr int32_t OFFSET_DEFAULT_COLOR = 2;    // cells kept for a body's two special colours
    static constexpr int32_t kUpgradeButtonMaxLevel = 3;  // the upgrade button shows below this level

    void OnInitialization(GarageViewHandle* handle);
    void OnShow(bool updateView);
    void OnHide();
    // The close event, then the home screen with the race director.
    void OnClosed();
    void OnKeyBack();

    void OnClick_SelectTab(int32_t index);
    void OnClick_Preview();
    void OnClick(state::BaseVehicleDataSO* item, ButtonVehicleOption* cell) override;
    void OnUnlock(state::BaseVehicleDataSO* item, state::VehicleUnlockType unlockType) override;
    // A body obtained in the garage (its list or an offer): it becomes the garage and race body.
    void OnBodyUnlock(state::VehicleBodyDataSO* body, state::VehicleUnlockType unlockType);
    void UpdateView(bool forceUpdate);

    void SetVehicleBody();
    void SetWheel();
    void SetColor();
    void SetLed();

    // Completions of a reward reveal.
    void UnlockBodyOnRefocus(state::VehicleBodyDataSO* body, bool updateView);
    void UnlockWheelOnRefocus(state::VehicleWheelDataSO* wheel, bool updateView);
    void UnlockColorOnRefocus(state::VehicleColorDataSO* color, bool updateView);
    void UnlockLedOnRefocus(state::VehicleLedDataSO* led, bool updateView);

    void ResetWheelAndColorOnNoneUnlock();
    void UpgradeStar();
    void PreviewOffer();
    void DisableUpgradeButton();

    // The stat has no step left at the body's level.
    static bool IsMax(const state::VehicleBodyDataSO* body, int32_t currentLevel, state::UpgradeType type);

    void ShowTutorialWheel();
    void ShowTutorialColor();

    GarageTabView CurrentTabView() const { return currentTabView; }
    GarageListView* ListView() const { return garageListView.Get(); }

    // ------------------------------------------------------------------ set in the template
    state::EconomicEventChannelSO* economicEventChannel = nullptr;
    engine::Ref<GarageListView> garageListView;
    state::IFinanceHandle* financeHandle = nullptr;
    state::GamePlayDataSO* gamePlayData = nullptr;
    state::PlayerVehicle* playerVehicle = nullptr;
    engine::Ref<GarageTransactionAnimation> garageTransactionAnimation;
    std::array<engine::Ref<engine::Image>, 4> backgroundTabButtons;  // in tab order
    std::array<engine::Ref<engine::Image>, 4> iconTabButtons;        // in tab order
    engine::Color activeColor = engine::Color::white();
    engine::Color inactiveColor = engine::Color::white();
    engine::Ref<GarageProperties> properties;

private:
    void ShowTutorial(GarageTabView tab);
    void ShowCellTutorial(GarageTabView tab);
    void OnCellTutorialClick(GarageTabView tab, ButtonVehicleOption* cell, engine::Vector2 position);
    void ShowUpgradeButton(bool shown);
    // Re-lays out the list and selects the item when its tab is current.
    void RefreshTab(GarageTabView tab, const state::BaseVehicleDataSO* item, bool updateView);
    int32_t PlayerLevel() const;

    GarageViewHandle* uiHandle = nullptr;
    GarageTabView currentTabView = GarageTabView::BODY;
    std::vector<state::VehicleBodyDataSO*> bodyData;  // the current economy's catalogues
    std::vector<state::VehicleWheelDataSO*> wheelData;
    std::vector<state::VehicleColorDataSO*> colorData;
    std::vector<state::VehicleLedDataSO*> ledData;
    float startTime = 0.0f;  // real time when the panel was last shown
};

}  // namespace menus
