#pragma once

#include "engine/core/Prefab.h"

namespace app::menus {

// The garage screen: the 3D preview scene on its own layer drawn into the screen's render texture, the
// garage panel with its tabs, item cells and stats, the upgrade panel, the cinematic and the show, hide
// and panel-switch timelines. Registering it also answers game state's garage seams.
class GarageElementTemplate {
public:
    static constexpr const char* kKey = "Flow/GarageElement";
    static constexpr float kTimelineSeconds = 0.25f;  // each show, hide and switch timeline

    static void Register();
    static engine::Prefab Build();
    // One item cell of the garage lists, pivot (0.5, 0.75).
    static engine::Prefab CellTemplate();
};

}  // namespace app::menus
