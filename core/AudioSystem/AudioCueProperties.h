#pragma once

#include "core/AudioSystem/SoundEmitter.h"
#include "engine/math/Vector.h"

namespace core {

class AudioCueSO;
class AudioCueEventChannelSO;
class AudioConfigurationSO;

// A cue with its channel and configuration, embedded wherever something plays a sound. It keeps the handle
// of its last play only. Copies are independent.
class AudioCueProperties {
public:
    // Plays at the world origin.
    void PlayAudioCue() { PlayAudioCue(engine::Vector3{}); }
    // Plays at a world position; an earlier play is forgotten, not stopped.
    void PlayAudioCue(engine::Vector3 position);
    // Stops the last play; the handle is dropped when the service answers.
    void StopAudioCue();
    // Lets the last play end after its current pass; the handle is dropped when the service answers.
    void FinishAudioCue();
    AudioConfigurationSO* Configuration() const { return m_AudioConfiguration; }
    // The last play still sounds.
    bool IsPlaying() const;
    const SoundEmitterHandle& Emitter() const { return m_SoundEmitter; }

    AudioCueSO* m_AudioCue = nullptr;                          // the cue
    AudioCueEventChannelSO* m_AudioCueEventChannel = nullptr;  // where requests go
    AudioConfigurationSO* m_AudioConfiguration = nullptr;      // settings for the request

private:
    SoundEmitterHandle m_SoundEmitter;  // the last play, none at first
};

}  // namespace core
