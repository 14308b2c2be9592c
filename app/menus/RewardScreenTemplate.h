#pragma once

#include "engine/core/Prefab.h"

namespace app::menus {

// The reward presentation screen: item places in a row under a title, the flies above them, a
// tap-to-claim control and the comeback text.
class RewardScreenTemplate {
public:
    static constexpr const char* kKey = "Flow/RewardElement";

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app::menus
