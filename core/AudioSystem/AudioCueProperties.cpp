/*
 * Sends the cue's requests through its channel and ties them together with one stored handle:
 * playing sets it, while stopping and finishing need it and do nothing without it.
 */
#include "core/AudioSystem/AudioCueProperties.h"

#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "engine/log/Debug.h"

namespace core {

void AudioCueProperties::PlayAudioCue(engine::Vector3 position) {
    if (!m_AudioCueEventChannel) {
        engine::Debug::LogError("The audio cue has no event channel");
        return;
    }
    m_SoundEmitter = m_AudioCueEventChannel->RaisePlayEvent(m_AudioCue, m_AudioConfiguration, position);
}

void AudioCueProperties::StopAudioCue() {
    if (!m_SoundEmitter.HasEmitter() || !m_AudioCueEventChannel) return;
    // A false answer keeps the handle, so a later call can ask again.
    if (m_AudioCueEventChannel->RaiseStopEvent(m_SoundEmitter)) m_SoundEmitter = {};
}

void AudioCueProperties::FinishAudioCue() {
    if (!m_SoundEmitter.HasEmitter() || !m_AudioCueEventChannel) return;
    if (m_AudioCueEventChannel->RaiseFinishEvent(m_SoundEmitter)) m_SoundEmitter = {};
}

bool AudioCueProperties::IsPlaying() const {
    // The handle may no longer lead to an emitter, hence the null test.
    const core::SoundEmitter* emitter = m_SoundEmitter.Get();
    return emitter && emitter->IsPlaying();
}

}  // namespace core
