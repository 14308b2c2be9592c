#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"

namespace engine {

// A sound held in memory: interleaved float samples at a frequency. Owned by the asset database.
class AudioClip : public DataAsset {
public:
    AudioClip(std::vector<float> interleaved, int32_t channels, int32_t frequency);

    // A silent clip of a length in frames; none (with an error) for a bad layout.
    static AudioClip* Create(std::string name, int32_t lengthSamples, int32_t channels, int32_t frequency);
    // A mono sine tone.
    static AudioClip* CreateTone(std::string name, float hertz, float seconds, int32_t frequency = 44100,
                                 float amplitude = 0.5f);
    // A clip read from a WAVE file (e.g. under content/); none (with an error) when unreadable.
    static AudioClip* LoadWav(std::string name, const std::string& path);

    // Seconds of sound.
    float length() const;
    // Frames (samples per channel).
    int32_t samples() const { return m_Samples; }
    int32_t channels() const { return m_Channels; }
    int32_t frequency() const { return m_Frequency; }
    const std::vector<float>& data() const { return m_Data; }
    // Copies interleaved samples from a frame offset; false when the range does not fit.
    bool GetData(std::span<float> out, int32_t offsetSamples) const;
    // Overwrites interleaved samples from a frame offset; false when the range does not fit.
    bool SetData(std::span<const float> in, int32_t offsetSamples);

private:
    std::vector<float> m_Data;  // interleaved samples
    int32_t m_Channels;         // samples per frame
    int32_t m_Frequency;        // frames per second
    int32_t m_Samples;          // frames
};

}  // namespace engine
