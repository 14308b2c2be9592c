#pragma once

#include "engine/core/ResettableState.h"

namespace race {

// The home screen's count of coming refocus events that skip its popup chain. The challenge screens set
// it before they close into the home screen; the home screen reads it and uses one per refocus.
struct MainMenuReFocus {
    int ignoreReFocus = 0;
};

inline int& MainMenuIgnoreReFocus() { return engine::ResettableState<MainMenuReFocus>().ignoreReFocus; }

}  // namespace race
