/*
 * Plays one main clip and overlapping one-shots, keeping their playback times itself and telling
 * the audio backend when voices start and stop. The main voice moves between stopped, delayed and
 * playing; Advance moves time on and ends what has run out, and CollectVoices describes the voices
 * of the moment. Pause is a flag beside that state, so a paused source keeps its place. Playing
 * needs an enabled source, and disabling it stops everything.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    m_Volume = Mathf::Clamp01(volume);
}
void AudioSource::SetPitch(float pitch) {
    m_Pitch = Mathf::Clamp(pitch, -3.0f, 3.0f);
}
void AudioSource::SetPriority(int32_t priority) {
    m_Priority = Mathf::Clamp(priority, 0, 256);
}
void AudioSource::SetSpatialBlend(float blend) {
    m_SpatialBlend = Mathf::Clamp01(blend);
}
void AudioSource::SetDopplerLevel(float level) {
    m_DopplerLevel = Mathf::Clamp(level, 0.0f, 5.0f);
}
void AudioSource::SetSpread(float degrees) {
    m_Spread = Mathf::Clamp(degrees, 0.0f, 360.0f);
}
void AudioSource::SetMinDistance(float distance) {
    m_MinDistance = std::max(distance, 0.0f);
}
void AudioSource::SetMaxDistance(float distance) {
    m_MaxDistance = std::max(distance, 0.0f);
}
void AudioSource::SetReverbZoneMix(float mix) {
    m_ReverbZoneMix = Mathf::Clamp(mix, 0.0f, 1.1f);
}
void AudioSource::SetPanStereo(float pan) {
    m_PanStereo = Mathf::Clamp(pan, -1.0f, 1.0f);
}

void AudioSource::SetTime(float seconds) {
    const AudioClip* current = clip();
    const float length = current ? current->length() : 0.0f;
    // NaN and infinity become 0, and without a clip the length is 0, so the time is 0 too.
    m_Time = std::isfinite(seconds) ? Mathf::Clamp(seconds, 0.0f, length) : 0.0f;
}

bool AudioSource::isPlaying() const {
    if (m_Paused) return false;
    // A pending delay counts as playing. The listener's pause is not considered here, only the
    // source's own.
    return m_State != State::Stopped || !m_OneShots.empty();
}

float AudioSource::effectiveVolume() const {
    // Mute wins over everything; otherwise the gains multiply, so 0.5 for the source, the group
    // and the listener gives 0.125.
    if (m_Mute) return 0.0f;
    float gain = m_Volume;
    if (const AudioMixerGroup* group = m_Output.Get()) gain *= group->effectiveVolume();
    if (!m_IgnoreListenerVolume) gain *= AudioListener::volume();
    return gain;
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning("Can not play a disabled audio source", this);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay() || !clip()) return;
    // A stopped source keeps its time, so one set with SetTime beforehand is where playback
    // starts. A playing, delayed or paused source restarts from 0.
    if (m_State != State::Stopped || m_Paused) {
        StopVoice();
        m_Time = 0.0f;
    }
    m_Paused = false;
    m_State = State::Playing;
    StartVoice();
}

void AudioSource::PlayDelayed(float delay) {
    if (!CanPlay() || !clip()) return;
    StopVoice();
    m_Time = 0.0f;
    m_Paused = false;
    // No voice starts here: even with a delay of 0, Advance starts it.
    m_Delay = std::isfinite(delay) ? std::max(delay, 0.0f) : 0.0f;
    m_State = State::Delayed;
}

void AudioSource::PlayOneShot(AudioClip* shot, float volumeScale) {
    if (!shot) {
        Debug::LogWarning("PlayOneShot was called with a null audio clip", this);
        return;
    }
    if (!CanPlay()) return;
    // Each shot has its own voice id and time, so shots overlap and leave the main voice alone.
    const uint64_t id = AudioSystem::NextVoiceId();
    m_OneShots.push_back({id, shot, 0.0f, std::max(volumeScale, 0.0f)});
    AudioVoice voice = MakeVoice(id, shot, 0.0f);
    // MakeVoice knows only the source's gain, so the shot's scale is applied on top. It may exceed
    // 1, but a negative scale was stored as 0.
    voice.gain *= m_OneShots.back().volumeScale;
    voice.oneShot = true;
    AudioSystem::backend().VoiceStarted(voice);
}

void AudioSource::Pause() {
    // With nothing to hold the flag stays clear, so a later one-shot does not start out paused.
    if (m_State != State::Stopped || !m_OneShots.empty()) m_Paused = true;
}

void AudioSource::UnPause() {
    m_Paused = false;
}

void AudioSource::Stop() {
    StopVoice();
    m_State = State::Stopped;
    m_Paused = false;
    m_Time = 0.0f;
    // The backend is told before the list is cleared, since the voice ids are kept only there.
    for (const OneShot& shot : m_OneShots) AudioSystem::backend().VoiceStopped(shot.voiceId);
    m_OneShots.clear();
}

void AudioSource::OnEnable() {
    AudioSystem::Add(this);
    if (m_PlayOnAwake && clip()) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Remove(this);
}

void AudioSource::StartVoice() {
    m_VoiceId = AudioSystem::NextVoiceId();
    AudioSystem::backend().VoiceStarted(MakeVoice(m_VoiceId, clip(), m_Time));
}

void AudioSource::StopVoice() {
    // An id of 0 means no main voice, as during a delay, so this may be called in any state.
    if (m_VoiceId == 0) return;
    AudioSystem::backend().VoiceStopped(m_VoiceId);
    m_VoiceId = 0;
}

bool AudioSource::Held() const {
    return m_Paused || (AudioListener::pause() && !m_IgnoreListenerPause);
}

void AudioSource::Advance(float delta) {
    // Written as a negated comparison so that a NaN delta is refused along with zero and negative
    // ones.
    if (Held() || !(delta > 0.0f)) return;
    // Time moves forward by the size of the pitch: -2 runs through the clip as fast as 2, and 0
    // does not move it.
    const float rate = std::fabs(m_Pitch);
    if (m_State == State::Delayed) {
        m_Delay -= delta;
        if (m_Delay <= 0.0f) {
            m_State = State::Playing;
            // The overshoot becomes playing time: with 0.1 s of delay left, a delta of 0.25 and a
            // pitch of 2, the clip starts at 0.3 s. The delay itself is counted in unscaled time.
            m_Time = -m_Delay * rate;
            m_Delay = 0.0f;
            StartVoice();
        }
    } else if (m_State == State::Playing) {
        m_Time += delta * rate;
    }
    // A separate test rather than an else, so a clip that has just come out of its delay is also
    // checked for its end.
    if (m_State == State::Playing) {
        const AudioClip* current = clip();
        const float length = current ? current->length() : 0.0f;
        if (m_Time >= length) {
            // The length test keeps fmod from dividing by zero; a missing or empty clip stops even
            // when looping.
            if (m_Loop && length > 0.0f) {
                // Keeps the remainder, even over several laps: 4.5 s into a 2 s clip becomes 0.5
                // s.
                m_Time = std::fmod(m_Time, length);
            } else {
                StopVoice();
                m_State = State::Stopped;
                m_Time = 0.0f;
            }
        }
    }
    for (size_t i = 0; i < m_OneShots.size();) {
        OneShot& shot = m_OneShots[i];
        shot.time += delta * rate;
        const AudioClip* shotClip = shot.clip.Get();
        // A shot whose clip no longer exists ends as if it had run out.
        if (!shotClip || shot.time >= shotClip->length()) {
            AudioSystem::backend().VoiceStopped(shot.voiceId);
            // Erasing moves the next shot into this index, so i advances only when a shot stays.
            m_OneShots.erase(m_OneShots.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

AudioVoice AudioSource::MakeVoice(uint64_t id, const AudioClip* voiceClip, float voiceTime) const {
    AudioVoice voice;
    voice.id = id;
    voice.sourceId = GetInstanceID();
    voice.clip = voiceClip;
    voice.time = voiceTime;
    // The gain is worked out anew for each description, so changes to volume, mute, group or
    // listener show up in the next one.
    voice.gain = effectiveVolume();
    voice.pitch = m_Pitch;
    voice.panStereo = m_PanStereo;
    voice.spatialBlend = m_SpatialBlend;
    voice.position = transform() ? transform()->position() : Vector3::zero();
    voice.dopplerLevel = m_DopplerLevel;
    voice.spread = m_Spread;
    voice.minDistance = m_MinDistance;
    voice.maxDistance = m_MaxDistance;
    voice.rolloffMode = m_RolloffMode;
    voice.loop = m_Loop;
    voice.paused = Held();
    return voice;
}

void AudioSource::CollectVoices(std::vector<AudioVoice>& out) const {
    // A delayed source has no voice yet and is left out; a held one is still listed, marked as
    // paused.
    if (m_State == State::Playing) out.push_back(MakeVoice(m_VoiceId, clip(), m_Time));
    for (const OneShot& shot : m_OneShots) {
        AudioVoice voice = MakeVoice(shot.voiceId, shot.clip.Get(), shot.time);
        voice.gain *= shot.volumeScale;
        // The loop setting belongs to the main clip; one-shots run once, as Advance ends them at
        // their length.
        voice.loop = false;
        voice.oneShot = true;
        out.push_back(voice);
    }
}

}  // namespace engine
