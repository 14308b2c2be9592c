#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace core {
class ItemManagerSO;
class LocalizedTextComponent;
}  // namespace core

namespace state {
class EconomicEventChannelSO;
class StoreConfigDatabase;
}  // namespace state

namespace menus {

// One starter-pack offer card: the bundle's items with their counts, its discount, its price and a
// countdown that starts again for another day whenever it runs out. The popup and the store both show it.
class StarterPackOffer : public engine::Component {
public:
    static constexpr float kDefaultImageSize = 200.0f;

    // One item of the bundle.
    struct ItemUI {
        engine::Ref<engine::Image> icon;   // the item's icon
        engine::Ref<engine::Text> amount;  // its count
    };

    // Shows the bundle "starter_pack_{id}"; a missing or one-item config is logged ("ID {id} not correct")
    // and leaves the card as it was.
    void UpdateGraphic(int32_t id);
    // Counts down to activeTime (a packed local stamp), or one day from now when that has passed; each time
    // it runs out it counts another day. Only on a card that is shown.
    void CountDown(int64_t activeTime);
    // Buys the shown bundle; once the store confirms, the economy hub grants it, then onAfterPurchase.
    void OnClick_Purchase();

    bool isPopup = false;                                // the card sits in the starter-pack popup
    state::StoreConfigDatabase* configDatabase = nullptr;  // the store's offers
    state::EconomicEventChannelSO* economicEvent = nullptr;  // grants a bought offer
    core::ItemManagerSO* itemManager = nullptr;          // the item icons
    std::vector<ItemUI> itemUI;                          // the bundle's item slots, in config order
    engine::Ref<core::LocalizedTextComponent> discount;  // its string has the variable "percent"
    engine::Ref<engine::Text> price;                     // the store's price text; may be absent
    engine::Ref<engine::Text> countdown;                 // time left
    engine::Event<> onAfterPurchase;                     // raised once a purchase has been granted
    float imageSize = kDefaultImageSize;                 // longer side of an item icon
    std::string storeID;                                 // the shown offer's store id

private:
    void CountDownSeconds(double seconds);
};

}  // namespace menus
