#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
std::string ClipName(const AudioClip* clip) {
    return clip ? clip->name() : std::string();
}
}  // namespace

void RecordingAudioBackend::VoiceStarted(const AudioVoice& voice) {
    m_Plays.push_back({voice.id, voice.sourceId, ClipName(voice.clip), voice.oneShot, Time::frameCount()});
}

void RecordingAudioBackend::VoiceStopped(uint64_t voiceId) {
    m_Stops.push_back(voiceId);
}

void RecordingAudioBackend::Mix(std::span<const AudioVoice> voices) {
    // Written over in place, so the entries' names keep their room from mix to mix.
    m_LastMix.resize(voices.size());
    for (size_t i = 0; i < voices.size(); ++i) {
        MixedVoice& mixed = m_LastMix[i];
        mixed.voice = voices[i];
        mixed.voice.clip = nullptr;
        if (voices[i].clip) {
            mixed.clipName.assign(voices[i].clip->name());
        } else {
            mixed.clipName.clear();
        }
    }
}

std::optional<AudioVoice> RecordingAudioBackend::VoiceOf(const AudioSource& source) const {
    for (const MixedVoice& mixed : m_LastMix)
        if (mixed.voice.sourceId == source.GetInstanceID() && !mixed.voice.oneShot) return mixed.voice;
    return std::nullopt;
}

std::optional<float> RecordingAudioBackend::GainOf(const AudioSource& source) const {
    auto voice = VoiceOf(source);
    return voice ? std::optional<float>(voice->gain) : std::nullopt;
}

void RecordingAudioBackend::Clear() {
    m_Plays.clear();
    m_Stops.clear();
    m_LastMix.clear();
}

}  // namespace engine
