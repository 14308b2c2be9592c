/*
 * Sends the cue's play request from the component's lifecycle; the delayed start rechecks its flag
 * after waiting, so disabling the component within that second cancels the play.
 */
#include "core/AudioSystem/AudioCue.h"

#include "engine/core/Transform.h"

namespace core {

void AudioCue::Start() {
    if (m_PlayOnStart) StartCoroutine(PlayDelayed());
}

void AudioCue::OnEnable() {
    if (m_PlayOnEnable) PlayAudioCue();
}

void AudioCue::OnDisable() {
    m_PlayOnStart = false;
    StopAudioCue();
}

void AudioCue::PlayAudioCue() {
    m_Cue.PlayAudioCue(transform()->position());
}

engine::Routine AudioCue::PlayDelayed() {
    co_await engine::WaitForSeconds(1.0f);
    if (m_PlayOnStart) PlayAudioCue();
}

}  // namespace core
