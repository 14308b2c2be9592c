#pragma once

#include "engine/core/Prefab.h"

namespace app::menus {

// The pre-race booster popup: a title, the booster's preview drawn by its own camera, the free view, the
// buy view (store pack with its price and amount, rewarded advert) and the no-thanks control.
class SuggestPopupTemplate {
public:
    static constexpr const char* kKey = "Flow/PopupSuggestElement";

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app::menus
