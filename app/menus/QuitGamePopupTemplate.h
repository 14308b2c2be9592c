#pragma once

#include "engine/core/Prefab.h"

namespace app::menus {

// The quit confirmation: a dimmed backdrop, a panel with the question, a quit button and a close button.
class QuitGamePopupTemplate {
public:
    static constexpr const char* kKey = "Flow/PopupQuitGameElement";

    static void Register();
    static engine::Prefab Build();
};

}  // namespace app::menus
