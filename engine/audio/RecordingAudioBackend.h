#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace engine {

class AudioSource;

// Headless backend: records what starts and stops, and keeps the last frame's mix for tests to read.
class RecordingAudioBackend final : public IAudioBackend {
public:
    struct Play {
        uint64_t voiceId;      // the voice
        int32_t sourceId;      // the source's instance id
        std::string clipName;  // the clip's name
        bool oneShot;          // a PlayOneShot voice
        int64_t frame;         // frame in which it started
    };
    struct MixedVoice {
        AudioVoice voice;      // as mixed (clip pointer cleared)
        std::string clipName;  // the clip's name
    };

    void VoiceStarted(const AudioVoice& voice) override;
    void VoiceStopped(uint64_t voiceId) override;
    void Mix(std::span<const AudioVoice> voices) override;

    const std::vector<Play>& plays() const { return m_Plays; }
    const std::vector<uint64_t>& stops() const { return m_Stops; }
    const std::vector<MixedVoice>& lastMix() const { return m_LastMix; }
    // The main voice of a source in the last mix, or none when it was not playing.
    std::optional<AudioVoice> VoiceOf(const AudioSource& source) const;
    // The effective gain of a source's main voice in the last mix, or none.
    std::optional<float> GainOf(const AudioSource& source) const;
    void Clear();

private:
    std::vector<Play> m_Plays;          // every start, in order
    std::vector<uint64_t> m_Stops;      // every stop, in order
    std::vector<MixedVoice> m_LastMix;  // the last frame's voices
};

}  // namespace engine
