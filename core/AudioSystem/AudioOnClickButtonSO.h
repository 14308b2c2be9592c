#pragma once

#include "core/AudioSystem/AudioCueProperties.h"
#include "engine/core/DataAsset.h"

namespace core {

// The click sound shared by the buttons that use this asset.
class AudioOnClickButtonSO : public engine::DataAsset {
public:
    using engine::DataAsset::DataAsset;

    // Plays the click at the origin.
    void OnClick() { m_AudioOnClickButton.PlayAudioCue(); }

    AudioCueProperties m_AudioOnClickButton;  // the click cue
};

}  // namespace core
