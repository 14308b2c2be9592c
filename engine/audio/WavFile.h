#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Decoded RIFF/WAVE sound: interleaved samples in [-1, 1].
struct WavData {
    std::vector<float> samples;  // interleaved, channels per frame
    int32_t channels = 0;        // samples per frame
    int32_t frequency = 0;       // frames per second
};

// Reads PCM 8/16/24/32-bit or 32-bit float WAVE data; none on a missing, malformed or other-format file.
std::optional<WavData> ReadWav(const std::string& path);
// Decodes WAVE bytes held in memory.
std::optional<WavData> DecodeWav(const std::vector<uint8_t>& bytes);

}  // namespace engine
