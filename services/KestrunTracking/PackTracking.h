#pragma once

#include <string_view>

namespace Kestrun::Tracking {

// The "pop_up_iap" events of the offer popups (remove-ads offer, starter pack).
class PackTracking {
public:
    // isUserOpen: the player opened the popup, rather than it showing by itself.
    static void _SHOW_POPUP_IAP(bool isUserOpen, std::string_view popupName, std::string_view placement);
    static void _PURCHASE_POPUP_IAP(bool isUserOpen, std::string_view popupName, std::string_view placement,
                                    std::string_view productID);
};

}  // namespace Kestrun::Tracking
