#pragma once

#include "engine/core/Prefab.h"

namespace app::menus {

// The daily bonus popup: a title, six day cards and the wide seventh-day card, the countdown, the doubled
// claim and skip buttons and the tap control that claims or closes.
class DailyBonusPopupTemplate {
public:
    static constexpr const char* kKey = "Flow/PopupDailyBonusElement";
    static constexpr const char* kAtlas = "DailyBonus";

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app::menus
