#pragma once

#include "engine/core/Prefab.h"

namespace app::menus {

// The reward chest popup: a title, the prize preview, six chests in a row (each with its idle and open
// states and a button with a "free" mark), the revealed prize, the cash fly and the tap-to-continue.
class RewardChestPopupTemplate {
public:
    static constexpr const char* kKey = "Flow/PopupRewardChestElement";
    static constexpr const char* kIdleClip = "RewardChestIdle";
    static constexpr const char* kOpenClip = "RewardChestOpen";
    static constexpr float kIdleSeconds = 1.2f;
    static constexpr float kOpenSeconds = 0.6f;
    static constexpr const char* kAtlas = "RewardPopups";

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app::menus
