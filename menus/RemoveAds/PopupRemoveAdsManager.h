#pragma once

#include <any>

#include "engine/ui/Text.h"
#include "flow/Runtime/Components/TravionUICanvas.h"

namespace state {
class EconomicEventChannelSO;
class StoreConfigDatabase;
}  // namespace state

namespace menus {

// The remove-ads offer, opened by the player or by itself: once the product is granted the home screen's
// views refresh and the popup closes.
class PopupRemoveAdsManager : public Travion::TravionUICanvas {
public:
    static constexpr const char* kProductId = "remove_ads";
    static constexpr const char* kPopupName = "remove_ads";
    static constexpr const char* kPlacement = "main_menu";

    // Opened with whether the player opened it.
    void OnActiveWithData(const std::any& data) override;
    void OnClickPurchase();

    bool isUserClick = false;                                // opened by the player
    state::StoreConfigDatabase* storeConfig = nullptr;       // the store's products
    state::EconomicEventChannelSO* economicEvent = nullptr;  // grants the bought product
    engine::Ref<engine::Text> priceText;                     // the store's price
};

}  // namespace menus
