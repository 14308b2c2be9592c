#pragma once

#include "core/AudioSystem/AudioCueSO.h"

namespace core {

// A cue of one clip.
class AudioCueSingleSO : public AudioCueSO {
public:
    using AudioCueSO::AudioCueSO;

    engine::AudioClip* GetClip() override { return m_AudioClip; }

    engine::AudioClip* m_AudioClip = nullptr;  // the clip
};

}  // namespace core
