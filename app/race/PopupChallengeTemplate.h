#pragma once

#include "engine/core/Prefab.h"

namespace app {

// The challenge chooser: the nitro tournament's card, the street racing card and the way back to the
// level races, registered under its element's key.
class PopupChallengeTemplate {
public:
    static constexpr const char* kKey = "Flow/PopupChallengeElement";

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app
