/*
 * Turns WAVE bytes into interleaved float samples. ReadWav loads the whole file and hands it to
 * DecodeWav, which walks the chunks, remembers the format and converts the first data chunk it
 * meets. Unusable input gives an empty optional, never a partial result.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

uint32_t ReadU32(const uint8_t* p) {
    // The top byte is widened to unsigned first, since shifting it as an int could reach the sign
    // bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

float DecodeSample(const uint8_t* p, uint16_t format, uint16_t bits) {
    if (format == kFormatFloat) {
        float value;
        // Copied bytewise because the sample may not be aligned for a float.
        std::memcpy(&value, p, sizeof value);
        return value;
    }
    switch (bits) {
        case 8:
            // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0.
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<int16_t>(ReadU16(p))) / 32768.0f;
        case 24: {
            int32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
            // Extends the sign of a 24-bit value: 0x800000 becomes -8388608, which scales to -1.
            if (v & 0x800000) v -= 0x1000000;
            return static_cast<float>(v) / 8388608.0f;
        }
        default:
            // Only 32-bit PCM gets here, as DecodeWav rejects other widths.
            return static_cast<float>(static_cast<int32_t>(ReadU32(p))) / 2147483648.0f;
    }
}

}  // namespace

std::optional<WavData> DecodeWav(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t frequency = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        const uint32_t size = ReadU32(chunk + 4);
        const size_t body = at + 8;
        // The loop condition guarantees body is within the buffer, so the subtraction cannot wrap,
        // while adding size to body might on a narrow size_t.
        if (size > bytes.size() - body) return std::nullopt;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = ReadU16(chunk + 8);
            channels = ReadU16(chunk + 10);
            frequency = ReadU32(chunk + 12);
            bits = ReadU16(chunk + 22);
            // The extensible format keeps the actual format code at byte 24 of the chunk body,
            // hence the need for 26 bytes.
            if (format == kFormatExtensible && size >= 26) format = ReadU16(chunk + 32);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            const bool pcm = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool flt = format == kFormatFloat && bits == 32;
            // The format chunk has to come before the data; otherwise the samples cannot be
            // interpreted.
            if (!haveFormat || channels == 0 || frequency == 0 || !(pcm || flt)) return std::nullopt;
            const size_t width = bits / 8u;
            // Drops an incomplete last frame: 10 bytes of 16-bit stereo hold 5 samples, of which 4
            // are kept.
            const size_t count = size / width / channels * channels;
            WavData wav;
            wav.channels = channels;
            wav.frequency = static_cast<int32_t>(frequency);
            wav.samples.reserve(count);
            for (size_t i = 0; i < count; ++i)
                wav.samples.push_back(DecodeSample(bytes.data() + body + i * width, format, bits));
            return wav;
        }
        // Chunks are padded to even length, so a 5-byte body moves the position on by 6.
        at = body + size + (size & 1u);
    }
    return std::nullopt;
}

std::optional<WavData> ReadWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return DecodeWav(bytes);
}

}  // namespace engine
