#pragma once

#include "engine/core/DataAsset.h"

namespace engine {
class AudioClip;
}

namespace core {

// One cue: a clip, or a group of clips, that the game asks the audio service to play.
class AudioCueSO : public engine::DataAsset {
public:
    using engine::DataAsset::DataAsset;

    // The clip to play now.
    virtual engine::AudioClip* GetClip() = 0;

    bool looping = false;  // repeats until stopped or finished
};

}  // namespace core
