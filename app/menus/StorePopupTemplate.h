#pragma once

#include <cstdint>

#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

namespace menus {
class UnlockAllCarIAPButton;
}

namespace app::menus {

// The store popup: a scrolling list of the unlock-all-cars product, the two starter-pack offers, the
// remove-ads row and the cash, nitro and shield packs, with a remove-ads button beside the title.
class StorePopupTemplate {
public:
    static constexpr const char* kKey = "Flow/PopupStoreElement";
    // The store config ids of the rows.
    static constexpr int32_t kCashPacks[] = {1, 2, 3};
    static constexpr int32_t kNitroPack = 4;
    static constexpr int32_t kShieldPack = 5;
    static constexpr int32_t kRemoveAds = 6;
    static constexpr int32_t kUnlockAllCars = 8;

    static void Register();
    static engine::Prefab Build();
    // The unlock-all-cars product row (the button sits on the row): its title, countdown and price; the
    // VIP-car popup has one too.
    static ::menus::UnlockAllCarIAPButton* UnlockAllCarRow(engine::GameObject& parent);
};

}  // namespace app::menus
