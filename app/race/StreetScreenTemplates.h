#pragma once

#include "engine/core/Prefab.h"

namespace app {

// Street racing's screens under their elements' keys: the street screen (pre-race panel, HUD with the
// health, the countdown overlay with its crash and time-out views, and the mini map), the intro and
// tutorial popup, and the result popup.
class StreetScreenTemplates {
public:
    static constexpr const char* kStreetScreen = "Flow/MainMenuStreetRacingElement";
    static constexpr const char* kTutorialPopup = "Flow/PopupTutorialStreetRacingChallengeElement";
    static constexpr const char* kResultPopup = "Flow/PopupStreetRacingCompletedElement";

    static void Register();
    static engine::Prefab StreetScreen();
    static engine::Prefab TutorialPopup();
    static engine::Prefab ResultPopup();
};

}  // namespace app
