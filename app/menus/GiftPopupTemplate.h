#pragma once

#include "engine/core/Prefab.h"

namespace app::menus {

// The progress gift popup: a title, the gift box, the meter with its percentage, the wheel and cash views,
// the free and advert claim buttons and the tap-to-continue that leaves without claiming.
class GiftPopupTemplate {
public:
    static constexpr const char* kKey = "Flow/PopupGiftElement";

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app::menus
