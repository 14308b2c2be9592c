#pragma once

#include "engine/core/Prefab.h"

namespace app::menus {

// The remove-ads offer: a title, a line on what it does, the product's icon, its buy button with the
// store's price and a close button.
class RemoveAdsPopupTemplate {
public:
    static constexpr const char* kKey = "Flow/PopupRemoveAdsElement";

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app::menus
