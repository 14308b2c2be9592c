#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace state {
class EconomicEventChannelSO;
class StoreConfig;
class StoreConfigDatabase;
}  // namespace state

namespace menus {

// One store product button: hidden without its config, otherwise the store's price and, for a one-item
// product, its amount. A click buys the product and the economy hub grants it once the store confirms.
class IAPButton : public engine::Component {
public:
    static constexpr const char* kAmountFormat = "### ###";  // 1500 reads "1 500"

    // The enabled step.
    virtual void OnObjectEnabled();
    virtual void OnClick_IAP();

    void OnEnable() final { OnObjectEnabled(); }

    int32_t idStore = 0;                                     // the store config id
    state::StoreConfigDatabase* storeConfig = nullptr;       // the store's products
    state::EconomicEventChannelSO* economicEvent = nullptr;  // grants a bought product
    engine::Ref<engine::Text> priceText;                     // the store's price
    engine::Ref<engine::Text> amount;                        // the item count; may be absent

protected:
    // The product's config, or none.
    const state::StoreConfig* Config() const;
};

}  // namespace menus
