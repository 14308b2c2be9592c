#pragma once

#include <cstdint>

#include "engine/ui/Text.h"
#include "flow/Runtime/Components/TravionUICanvas.h"

namespace state {
class EconomicEventChannelSO;
class StoreConfig;
class StoreConfigDatabase;
}  // namespace state

namespace menus {

// The VIP battle-pass offer: its price from the store; a confirmed purchase grants the offer through the
// economy hub and closes the popup. Without the offer's store config the popup switches itself off
// and leaves the screen stack.
class PopupPurchaseBattlePassManager : public Travion::TravionUICanvas {
public:
    void OnActive() override;

    // ------------------------------------------------------------------ bound in the template
    void OnClick_Purchase();

    // ------------------------------------------------------------------ set in the template
    int32_t idStore = 0;  // the VIP offer's store config id
    state::StoreConfigDatabase* storeConfig = nullptr;
    state::EconomicEventChannelSO* m_EconomicDataChannel = nullptr;  // grants the offer
    engine::Ref<engine::Text> m_PriceText;

private:
    const state::StoreConfig* Offer() const;
};

}  // namespace menus
