#pragma once

#include "engine/core/Prefab.h"

namespace race {
class ChallengeIconSO;
}  // namespace race

namespace app {

// The nitro tournament's screens, registered under their elements' keys: the challenge screen (pre-race
// panel and heat HUD), the intro and tutorial popup, the heat result screen and the lose popup.
class NitroScreenTemplates {
public:
    static constexpr const char* kChallengeKey = "Flow/NitroMainMenuElement";
    static constexpr const char* kTutorialKey = "Flow/PopupTutorialNitroChallengeElement";
    static constexpr const char* kResultKey = "Flow/NitroLevelCompletedElement";
    static constexpr const char* kLoseKey = "Flow/PopupLoseNitroChallengeElement";
    static constexpr const char* kIconsAtlas = "ChallengeIcons";  // the tournaments' icons
    static constexpr const char* kIcons = "ChallengeIconSO";      // the icon asset

    static void Register();
    // The icon asset, its sprites read from the icons' atlas once.
    static race::ChallengeIconSO* Icons();
    static engine::Prefab Challenge();
    static engine::Prefab Tutorial();
    static engine::Prefab Result();
    static engine::Prefab Lose();
};

}  // namespace app
