#pragma once

#include "engine/core/DataAsset.h"

namespace core {
class AudioManager;
}

namespace race {

class GamePlayModeManagerSO;

// Raises the music during races, lowers it after, and plays the music of the current mode. A music volume
// of 0 (switched off by the player) is never raised.
class BackgroundMusicControl : public engine::DataAsset {
public:
    using engine::DataAsset::DataAsset;

    static constexpr float BGM_NORMAL_VALUE = 0.9f;  // music volume outside races

    // Keeps the audio service for the process, lowers a music volume above 0 to the normal value and plays
    // the default mode's music.
    void Initialization(core::AudioManager* audio);
    // Music up to full over 1.5 s.
    static void StartRace();
    // Music back to the normal value over 1.5 s.
    static void RaceCompleted();
    // Plays the current mode's music.
    void Next();

    GamePlayModeManagerSO* gameMode = nullptr;  // the mode registry

private:
    static void FadeMusicTo(float volume);
};

}  // namespace race
