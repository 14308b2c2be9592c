#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

#include "engine/audio/IAudioBackend.h"

namespace engine {

// Where the ears are, for positional voices.
struct ListenerPose {
    Vector3 position;               // world position
    Vector3 right = Vector3::right();  // world direction of the right ear
};

// Mixes voices into interleaved stereo float frames at the device rate. Each voice keeps its own
// read position: it starts where the engine says the voice is and follows the voice's pitch, and is
// moved back to the engine's time when the two drift apart (a seek).
class VoiceMixer {
public:
    explicit VoiceMixer(int32_t deviceFrequency) : m_Frequency(deviceFrequency > 0 ? deviceFrequency : 48000) {}

    void Start(const AudioVoice& voice);
    void Stop(uint64_t voiceId);
    // Overwrites out (two floats per frame) with the sum of the voices; clip pointers are read only here.
    void Render(std::span<const AudioVoice> voices, const ListenerPose& listener, std::span<float> out);

    int32_t frequency() const { return m_Frequency; }
    size_t trackedVoices() const { return m_Cursors.size(); }

    // Seconds the mixer's read position may differ from the engine's before it follows the engine.
    static constexpr double kDriftTolerance = 0.25;

private:
    struct Cursor {
        double frame = 0.0;    // read position in clip frames
        bool ended = false;    // ran off the end of a clip that does not loop
    };
    void MixVoice(const AudioVoice& voice, Cursor& cursor, const ListenerPose& listener, std::span<float> out) const;

    int32_t m_Frequency;                             // device frames per second
    std::unordered_map<uint64_t, Cursor> m_Cursors;  // by voice id
};

}  // namespace engine
