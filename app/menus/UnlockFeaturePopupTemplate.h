#pragma once

#include "engine/core/Prefab.h"

namespace app::menus {

// The feature-unlocked popup: a panel with the feature's picture and name, an open clip that offers
// tap-to-continue at its end, and a close motion that fades, moves and shrinks the panel.
class UnlockFeaturePopupTemplate {
public:
    static constexpr const char* kKey = "Flow/PopupUnlockFeatureElement";
    static constexpr float kOpenSeconds = 0.4f;  // the open clip

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app::menus
