#pragma once

#include "engine/core/Prefab.h"

namespace app::menus {

// The rating popup: a backdrop that closes it once a rating is given, the star view with five star
// buttons, the thank-you view, and the feedback view with its stars, text field, counter and send button.
class RatePopupTemplate {
public:
    static constexpr const char* kKey = "Flow/PopupRateElement";
    static constexpr int kFeedbackLimit = 200;

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app::menus
