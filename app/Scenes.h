#pragma once

namespace app {

// Registers the game's scene builders (what the editor wired): the first scene with the start-up chain,
// the loading scene and the race scene, with the keyed assets and settings loaders they use.
void RegisterScenes();
// The game's objects of the manager scene, added to the flow's builder: the game manager, the ad policy
// with its ad service, the attribution client and the audio service.
void AddManagerSceneObjects();
// The scene the game starts in.
const char* FirstSceneName();

inline constexpr const char* kLoadingScene = "LoadingScene";  // the loading element's scene
inline constexpr const char* kRaceScene = "RaceScene";        // the race element's scene
inline constexpr const char* kTextSettingsKey = "Settings/TextSettings";
// The font every locale's text takes (the localised asset tables name it).
inline constexpr const char* kLocaleFontKey = "TextFont";

}  // namespace app
