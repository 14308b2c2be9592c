#pragma once

#include "engine/core/Hook.h"

namespace Travion {

// What the flow needs of the home menu: clearing its refresh mask, so every home sub-view refreshes at
// its next show or re-focus.
class IMainMenuUIUpdate {
public:
    virtual ~IMainMenuUIUpdate() = default;
    virtual void ResetUpdate() = 0;
};

// The installed home-menu code, if any; the menu installs itself at start-up.
using MainMenuUIUpdateHook = engine::Hook<IMainMenuUIUpdate>;

}  // namespace Travion
