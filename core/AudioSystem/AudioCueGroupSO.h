#pragma once

#include "core/AudioSystem/AudioClipsGroup.h"
#include "core/AudioSystem/AudioCueSO.h"

namespace core {

// A cue that plays one clip of a group at a time.
class AudioCueGroupSO : public AudioCueSO {
public:
    using AudioCueSO::AudioCueSO;

    engine::AudioClip* GetClip() override { return m_AudioClip.GetNextClip(); }

    AudioClipsGroup m_AudioClip;  // the clips and their sequence
};

}  // namespace core
