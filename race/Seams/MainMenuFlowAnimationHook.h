#pragma once

#include "engine/core/Hook.h"

namespace race {

// The home screen's show flag: while it is false the home screen holds back its show. The race director
// clears it before it opens the home screen after the first level load and sets it once the loading
// screen has finished. The home screen's code installs itself at start-up.
class IMainMenuFlowAnimation {
public:
    virtual ~IMainMenuFlowAnimation() = default;
    virtual void SetEnableMainMenuShow(bool enable) = 0;
};
using MainMenuFlowAnimationHook = engine::Hook<IMainMenuFlowAnimation>;

}  // namespace race
