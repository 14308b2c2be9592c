#pragma once

#include "core/AudioSystem/AudioCueProperties.h"
#include "engine/core/Component.h"

namespace core {

// Plays one cue at its own position: a second after it starts, each time it is enabled, or on request;
// stops it when disabled.
class AudioCue : public engine::Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Plays at the component's world position.
    void PlayAudioCue();
    void PlayAudioCue(engine::Vector3 position) { m_Cue.PlayAudioCue(position); }
    void StopAudioCue() { m_Cue.StopAudioCue(); }
    void FinishAudioCue() { m_Cue.FinishAudioCue(); }
    AudioConfigurationSO* Configuration() const { return m_Cue.Configuration(); }

    bool m_PlayOnStart = false;   // play once, 1 s after the component starts
    bool m_PlayOnEnable = false;  // play every time the component is enabled
    AudioCueProperties m_Cue;     // cue, channel, configuration and the last play

private:
    engine::Routine PlayDelayed();
};

}  // namespace core
