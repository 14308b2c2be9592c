#pragma once

#include <string>

#include "engine/core/Prefab.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace menus {
class StarterPackOffer;
}

namespace app::menus {

// The starter-pack popup: a title, the time left, the two offer cards with their remove-ads badges, the
// remove-ads line and a close button. A bought offer closes it.
class StarterPackPopupTemplate {
public:
    static constexpr const char* kKey = "Flow/PopupStarterPackElement";
    static constexpr int kItemSlots = 3;  // items shown on a card

    static void Register();
    static engine::Prefab Build();
    // One offer card anchored in its parent: its item slots, discount, price on the buy button and, outside
    // the popup, its own countdown. The card finds the store configs, hub and icons among the assets.
    static ::menus::StarterPackOffer* OfferCard(engine::GameObject& parent, const std::string& name,
                                                engine::Vector2 anchor, bool isPopup);
};

}  // namespace app::menus
