#pragma once

#include "core/AudioSystem/AudioCueProperties.h"
#include "engine/core/Prefab.h"

namespace app {

// The results screen of a normal level race, registered under its element's key.
class LevelCompletedTemplate {
public:
    static constexpr const char* kKey = "Flow/LevelCompletedElement";
    static constexpr const char* kSpritesAtlas = "Results";  // cups and medals

    static void Register();
    static engine::Prefab Build();
    // The cue played as the coins land: a short tone on the effects channel.
    static core::AudioCueProperties FireBallCue();
};

}  // namespace app
