#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/Seams/ItemType.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "state/Economic/EconomicContent.h"
#include "state/Economic/IOpenPopupReward.h"
#include "state/Economic/IUnlockLed.h"

namespace state {

class BaseVehicleDataSO;
class EconomicDataSO;
class FinanceDataSO;
class GameInfoDataSO;
class GamePlayDataSO;
class StoreConfig;
class StoreConfigDatabase;
class VehicleArchivedData;
class VehicleBodyDataSO;
class VehicleColorDataSO;
class VehicleLedDataSO;
class VehicleWheelDataSO;

// The hub every reward goes through: it credits currencies and opens the reward screen, unlocks garage
// items and shows them in the garage, and grants the contents of a taken store offer. It keeps no state:
// what it changes lives in the player data.
class EconomicEventChannelSO : public engine::DataAsset, public IOpenPopupReward, public IUnlockLed {
public:
    // Run when loading completes: the hub stays loaded for the whole run.
    void Initialization();
    EconomicDataSO* Economic() const { return currentEconomic; }

    // Credits cash with the caller's group and nitro and shield with the group "", opens the reward
    // screen with the items and one counter-key entry per item (empty for the rest), and saves all.
    // Other items are only shown: the caller has granted them.
    void OpenPopupReward(std::string_view placement, std::string_view group,
                         std::span<const EconomicContent> rewards) override;

    // Each answers true only when the item was newly unlocked (the archive saves the player data).
    // The garage takes the body as its pending reward; when it is on screen the daily-bonus and battle-pass
    // popups close, otherwise the garage opens on it.
    bool UnlockBody(VehicleBodyDataSO* body);
    // The garage takes the body, the car-offer popup closes and the garage opens on it.
    bool UnlockBodyOffer(VehicleBodyDataSO* body);
    // Unlocks at once; the answer shows the body as UnlockBody does, for the caller to run after its own
    // animation. None when the unlock failed.
    std::function<void()> UnlockBodyWithAnimationKey(VehicleBodyDataSO* body);
    // With showGarage the garage takes the item, or opens on it when it is not on screen.
    bool UnlockWheel(VehicleWheelDataSO* wheel, bool showGarage);
    // The colour for that one car.
    bool UnlockColor(VehicleColorDataSO* color, VehicleBodyDataSO* body, bool showGarage);
    // The colour for every owned car; the garage takes it or opens on it.
    bool UnlockColor(VehicleColorDataSO* color);
    bool UnlockLed(VehicleLedDataSO* led) override;
    // Unlocks every locked car that is no gift or pass car; the last one becomes the garage's pending
    // reward (the garage is not opened) and the pack is recorded as bought. Nothing when all are owned.
    void UnlockVipCar();

    // Grants the taken offer with that store id; "Config not exits" and nothing granted when there is none.
    bool BuyIAP(std::string_view storeId);
    // Grants a one-item product or a bundle (also removing ads); the purchase is counted and sent and
    // everything saved. False, with nothing changed, for a config of another kind.
    bool BuyIAP(const StoreConfig& config);
    // Cash, nitro and shield as content; ad removal, battle pass and all cars granted here.
    std::optional<EconomicContent> BuyItem(core::ItemType type, int32_t amount);
    // Ads removed and the banner hidden.
    EconomicContent BuyRemoveAds();
    // BuyItem for each pair, then the ad removal while ads are still on.
    std::vector<EconomicContent> RewardMulti(std::span<const core::ItemType> types,
                                             std::span<const int32_t> amounts);

    engine::Event<> onBuyIAP;  // raised at every offer grant

    // ------------------------------------------------------------------ set in the asset
    GameInfoDataSO* gameInfoData = nullptr;
    GamePlayDataSO* gamePlayData = nullptr;
    FinanceDataSO* financeData = nullptr;
    StoreConfigDatabase* storeConfig = nullptr;
    EconomicDataSO* currentEconomic = nullptr;

private:
    VehicleArchivedData* Archive() const;
    bool IsRemoveAds() const;
    // Shows the newly unlocked body in the garage.
    void RevealBody(VehicleBodyDataSO* body);
    // The garage takes the item; false when it is not on screen (or there is no garage screen).
    static bool HandToGarage(BaseVehicleDataSO* item);
    static void OpenGarageReward();
    // HandToGarage, and the garage opened when it is not on screen.
    static void ShowInGarage(BaseVehicleDataSO* item);
    static void RequestSaveAll();
};

}  // namespace state
