#pragma once

namespace engine {
class AudioMixer;
}

namespace app {

// The game's mixer: music and effects under the master, the engine groups of the player's and the computer
// cars under the effects, and the three exposed volumes.
class GameMixer {
public:
    static constexpr const char* kName = "GameMixer";
    // The mixer asset, made on first use.
    static engine::AudioMixer& Get();
};

}  // namespace app
