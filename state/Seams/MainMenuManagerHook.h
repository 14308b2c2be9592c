#pragma once

#include "engine/core/Hook.h"

namespace state {

// The home screen, while it exists.
class IMainMenuManager {
public:
    virtual ~IMainMenuManager() = default;
    virtual void OnReFocus() = 0;
    // Shows or hides the views gated by the player's level.
    virtual void SetActiveView(bool active) = 0;
};
using MainMenuManagerHook = engine::Hook<IMainMenuManager>;

}  // namespace state
