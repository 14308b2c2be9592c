#pragma once

namespace race {
class GamePlayModeManagerSO;
}

namespace app {

// The race modes' data: the mode registry (content/modes/GameModes.json) with a music cue per mode
// (content/music/ModeMusic.json, synthesised), the music control over the registry, and the loading
// backgrounds of the other modes as keyed sprites (content/backgrounds/LoadingBackgrounds.json).
class GameModeAssets {
public:
    static constexpr const char* kRegistry = "GamePlayModeManager";         // name of the mode registry
    static constexpr const char* kMusicControl = "BackgroundMusicControl";  // name of the music control
    static constexpr const char* kMusicChannel = "MusicAudioCueChannel";    // channel of the music cues

    // Makes the assets and keys once; later calls answer the registry made first.
    static race::GamePlayModeManagerSO& Register();
};

}  // namespace app
