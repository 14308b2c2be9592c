#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace engine {

class AudioSource;

// Headless backend: records the latest starts and stops, and keeps the last frame's mix for tests to read.
// Its entries are reused in place, so a long season neither grows it nor allocates once it is warm.
class RecordingAudioBackend final : public IAudioBackend {
public:
    // Starts and stops kept; a full record drops its older half.
    static constexpr size_t kKeptEntries = 256;

    struct Play {
        uint64_t voiceId = 0;  // the voice
        int32_t sourceId = 0;  // the source's instance id
        std::string clipName;  // the clip's name
        bool oneShot = false;  // a PlayOneShot voice
        int64_t frame = 0;     // frame in which it started
    };
    struct MixedVoice {
        AudioVoice voice;      // as mixed (clip pointer cleared)
        std::string clipName;  // the clip's name
    };

    RecordingAudioBackend();

    void VoiceStarted(const AudioVoice& voice) override;
    void VoiceStopped(uint64_t voiceId) override;
    void Mix(std::span<const AudioVoice> voices) override;

    // The latest starts, oldest first.
    std::span<const Play> plays() const { return m_Plays.entries(); }
    // The latest stops, oldest first.
    std::span<const uint64_t> stops() const { return m_Stops.entries(); }
    std::span<const MixedVoice> lastMix() const { return {m_LastMix.data(), m_MixedCount}; }
    // The main voice of a source in the last mix, or none when it was not playing.
    std::optional<AudioVoice> VoiceOf(const AudioSource& source) const;
    // The effective gain of a source's main voice in the last mix, or none.
    std::optional<float> GainOf(const AudioSource& source) const;
    void Clear();

private:
    // The latest entries in slots written over in place: a full record moves its newer half to the front.
    template <class T>
    class LatestEntries {
    public:
        LatestEntries() : m_Slots(kKeptEntries) {}
        // The slot of a new entry, holding whatever it held before.
        T& Next();
        std::span<const T> entries() const { return {m_Slots.data(), m_Count}; }
        std::span<T> slots() { return m_Slots; }
        void Clear() { m_Count = 0; }

    private:
        std::vector<T> m_Slots;  // kKeptEntries of them, the first m_Count in use
        size_t m_Count = 0;      // entries in use
    };

    LatestEntries<Play> m_Plays;        // the latest starts, in order
    LatestEntries<uint64_t> m_Stops;    // the latest stops, in order
    std::vector<MixedVoice> m_LastMix;  // slots of the mixes so far, the first m_MixedCount the last frame's
    size_t m_MixedCount = 0;            // voices in the last mix
};

}  // namespace engine
