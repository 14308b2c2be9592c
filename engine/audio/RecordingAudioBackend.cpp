/*
 * Records voice starts and stops in fixed sets of slots and copies each mix into a list that grows
 * to the largest mix seen. Slots are overwritten rather than rebuilt, so their name strings keep
 * their buffers. The queries look only at the last mix.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr size_t kClipNameRoom = 40;  // characters a recorded clip name holds before it allocates

void AssignClipName(std::string& target, const AudioClip* clip) {
    if (clip) {
        target.assign(clip->name());
    } else {
        target.clear();
    }
}
}  // namespace

template <class T>
T& RecordingAudioBackend::LatestEntries<T>::Next() {
    // When all 256 slots are used, the newer 128 rotate to the front and the next entry lands in
    // slot 128. Rotating, rather than erasing, keeps the old entries as spare slots with their
    // string buffers.
    if (m_Count == m_Slots.size()) {
        const size_t dropped = m_Slots.size() / 2;
        std::rotate(m_Slots.begin(), m_Slots.begin() + static_cast<std::ptrdiff_t>(dropped), m_Slots.end());
        m_Count -= dropped;
    }
    return m_Slots[m_Count++];
}

RecordingAudioBackend::RecordingAudioBackend() {
    for (Play& play : m_Plays.slots()) play.clipName.reserve(kClipNameRoom);
}

void RecordingAudioBackend::VoiceStarted(const AudioVoice& voice) {
    // The slot still holds an older play, so every field must be written.
    Play& play = m_Plays.Next();
    play.voiceId = voice.id;
    play.sourceId = voice.sourceId;
    AssignClipName(play.clipName, voice.clip);
    play.oneShot = voice.oneShot;
    play.frame = Time::frameCount();
}

void RecordingAudioBackend::VoiceStopped(uint64_t voiceId) {
    m_Stops.Next() = voiceId;
}

void RecordingAudioBackend::Mix(std::span<const AudioVoice> voices) {
    // Written over in place, so the entries' names keep their room from mix to mix.
    if (m_LastMix.size() < voices.size()) m_LastMix.resize(voices.size());
    m_MixedCount = voices.size();
    for (size_t i = 0; i < voices.size(); ++i) {
        MixedVoice& mixed = m_LastMix[i];
        mixed.voice = voices[i];
        // The clip pointer is valid only during this call, so the name is kept in its place.
        mixed.voice.clip = nullptr;
        AssignClipName(mixed.clipName, voices[i].clip);
    }
}

std::optional<AudioVoice> RecordingAudioBackend::VoiceOf(const AudioSource& source) const {
    for (const MixedVoice& mixed : lastMix())
        if (mixed.voice.sourceId == source.GetInstanceID() && !mixed.voice.oneShot) return mixed.voice;
    return std::nullopt;
}

std::optional<float> RecordingAudioBackend::GainOf(const AudioSource& source) const {
    auto voice = VoiceOf(source);
    return voice ? std::optional<float>(voice->gain) : std::nullopt;
}

void RecordingAudioBackend::Clear() {
    m_Plays.Clear();
    m_Stops.Clear();
    m_MixedCount = 0;
}

}  // namespace engine
