#pragma once

#include "engine/core/Prefab.h"

namespace app::menus {

// The VIP-car popup the garage's VIP cells open: a title, a line on the offer, the unlock-all-cars
// product row and a close button.
class VipCarPopupTemplate {
public:
    static constexpr const char* kKey = "Flow/PopupPurchaseVipCarElement";

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app::menus
