#pragma once

#include "engine/core/Prefab.h"

namespace app::menus {

// The tutorial focus overlay: a round and a rectangular hole, each a clear rect framed by dark panels that
// cover the rest of the screen, and a hand over a click area.
class TutorialFocusTemplate {
public:
    static constexpr const char* kKey = "Flow/GameTutorialElement";
    static constexpr float kShrinkSeconds = 0.6f;  // the hole's shrink

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app::menus
