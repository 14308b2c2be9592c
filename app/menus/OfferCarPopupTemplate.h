#pragma once

#include "engine/core/Prefab.h"

namespace app::menus {

// The car-offer popup: two car slots (name, icon, speed, unlock button with its price), the watch-adverts
// progress under the second slot, the bonus-cash advert button and the tap-to-continue that closes it.
class OfferCarPopupTemplate {
public:
    static constexpr const char* kKey = "Flow/PopupOfferCarElement";

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app::menus
