#pragma once

#include <array>

#include "engine/core/Prefab.h"

namespace app::menus {

// The language popup: one button per language in a scrolling list, an OK button and a close button.
class LanguagePopupTemplate {
public:
    static constexpr const char* kKey = "Flow/PopupLanguageElement";
    // The buttons' labels, each language in its own words, in the order of the game's locale list.
    static constexpr std::array<const char*, 3> kLabels{"English", "Español", "Português (Brasil)"};

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app::menus
