#pragma once

#include "core/AudioSystem/AudioCueProperties.h"
#include "engine/core/Component.h"

namespace race {

// The cue a finish shot plays, kept on the camera beside its motion blur.
class MotionBlurWinCue : public engine::Component {
public:
    core::AudioCueProperties m_WinCue;  // played when the finish shot turns the blur off
};

}  // namespace race
