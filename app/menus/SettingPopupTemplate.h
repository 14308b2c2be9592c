#pragma once

#include "engine/core/Prefab.h"

namespace app::menus {

// The settings popup: the music and sound switches, four quality buttons over a sliding marker, the
// speed unit buttons, the name field, the flag and language buttons, the web page links, a hidden
// corner spot and a tap-to-continue close control.
class SettingPopupTemplate {
public:
    static constexpr const char* kKey = "Flow/PopupSettingElement";
    static constexpr const char* kMusicChannel = "MusicVolumeChannel";
    static constexpr const char* kSoundChannel = "SFXVolumeChannel";

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app::menus
