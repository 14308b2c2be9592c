#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "menus/Garage/Upgrade/OfferButton.h"

namespace state {
class FinanceDataSO;
class GamePlayDataSO;
class PlayerVehicle;
class VehicleBodyDataSO;
class VehicleBodyDatabase;
class VehicleLedDatabase;
}  // namespace state

namespace menus {

class GarageManager;

// The three cars offered in place of the upgrade rows once the car is fully upgraded: each can be
// previewed on the 3D car and bought for cash or adverts.
class OfferInUpgradeView : public engine::Component {
public:
    static constexpr int32_t kSlots = 3;

    // Fills the three slots from the body database; false (view untouched) when any stays empty.
    bool ShowOffer();
    void HideOffer();
    void CloseBackToPlayerButton();
    // Bound to the slots: a second tap on the previewed slot returns to the player's car.
    void OnClick_Preview(int32_t index);
    void OnClick_BackPlayerCar();
    void OnClick_Purchase(int32_t index);

    int32_t CurrentPreviewIndex() const { return _currentPreviewIndex; }
    const std::array<state::VehicleBodyDataSO*, kSlots>& Bodies() const { return _body; }

    // ------------------------------------------------------------------ set in the template
    state::VehicleBodyDatabase* _bodyDatabase = nullptr;
    state::VehicleLedDatabase* ledDatabase = nullptr;
    state::FinanceDataSO* _financeData = nullptr;
    state::GamePlayDataSO* _gamePlayData = nullptr;   // counts the adverts watched for a car
    std::array<OfferButton, kSlots> _offerContent;    // the slots
    engine::Ref<engine::GameObject> _body3UnlockAds;  // the advert unlock marker
    engine::Ref<engine::Text> _body3UnlockCost;       // the adverts watched and needed
    GarageManager* _garageManager = nullptr;          // list refresh, preview, unlock
    engine::Ref<engine::Transform> _effect;           // highlight under the previewed slot
    state::PlayerVehicle* _playerVehicle = nullptr;
    engine::Ref<engine::GameObject> _backToPlayerCarButton;

protected:
    void OnDestroy() override;

private:
    void DrawSlot(int32_t index);
    void HighlightAnimation();
    void NormalAnimation();
    // The garage unlocks the body as if bought in its list.
    void RewardOffer(int32_t index);

    std::array<state::VehicleBodyDataSO*, kSlots> _body{};  // the offered bodies, by unlock cost
    int32_t _currentPreviewIndex = -1;                      // -1 when no offer is previewed
};

}  // namespace menus
