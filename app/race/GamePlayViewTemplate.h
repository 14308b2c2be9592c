#pragma once

#include "engine/core/Prefab.h"

namespace app {

// The level race's HUD screen: place, level and progress across the top, the replay button, the speed
// read-out, the close-car marker, the nitro and shield buttons with their advert badges and pulsing
// reminders, and the knock-out banner, faded in and out with the screen.
class GamePlayViewTemplate {
public:
    static constexpr const char* kKey = "Flow/UIInGameElement";  // the in-race element's asset

    // Adds the template under its key.
    static void Register();
    static engine::Prefab Build();
};

}  // namespace app
