/*
 * Builds clips from silence, a sine wave or a WAVE file, and copies ranges of samples in and out.
 * The factories check the layout before the database creates the clip, while the constructor only
 * forces its values into a usable form. Lengths and offsets count frames but the buffer counts
 * samples, so positions are multiplied by the channel count.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/WavFile.h"
#include "engine/core/AssetDatabase.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr int32_t kMaxChannels = 8;
constexpr int32_t kMaxFrequency = 768000;

bool ValidLayout(int64_t frames, int32_t channels, int32_t frequency) {
    // The size limit is on samples, not frames: 1 << 30 in all, so a stereo clip may have at most
    // 536,870,912 frames. The product is 64-bit, so a large 32-bit length cannot overflow it.
    return frames >= 0 && channels >= 1 && channels <= kMaxChannels && frequency >= 1 &&
           frequency <= kMaxFrequency && frames * channels <= int64_t{1} << 30;
}
}  // namespace

// Members initialise in declaration order, so m_Data and m_Channels must stay declared before
// m_Samples, which is computed from them. Raising channels and frequency to at least 1 keeps the
// divisions here and in length() off zero.
AudioClip::AudioClip(std::vector<float> interleaved, int32_t channels, int32_t frequency)
    : m_Data(std::move(interleaved)),
      m_Channels(std::max(channels, 1)),
      m_Frequency(std::max(frequency, 1)),
      m_Samples(static_cast<int32_t>(m_Data.size() / static_cast<size_t>(m_Channels))) {
    // Cuts off an incomplete last frame: 7 stereo samples give 3 frames and a buffer of 6.
    m_Data.resize(static_cast<size_t>(m_Samples) * static_cast<size_t>(m_Channels));
}

AudioClip* AudioClip::Create(std::string name, int32_t lengthSamples, int32_t channels, int32_t frequency) {
    if (!ValidLayout(lengthSamples, channels, frequency)) {
        Debug::LogError("AudioClip: invalid length, channel count or frequency");
        return nullptr;
    }
    std::vector<float> silence(static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels), 0.0f);
    return AssetDatabase::Create<AudioClip>(std::move(name), std::move(silence), channels, frequency);
}

AudioClip* AudioClip::CreateTone(std::string name, float hertz, float seconds, int32_t frequency,
                                 float amplitude) {
    // Rounds up, so a part of a frame still gets a whole one: 1.5 frames become 2.
    const double frames = std::ceil(static_cast<double>(seconds) * frequency);
    // The finite test must come first, since converting NaN or infinity to an integer is
    // undefined.
    if (!std::isfinite(frames) || !ValidLayout(static_cast<int64_t>(frames), 1, frequency)) {
        Debug::LogError("AudioClip: invalid length, channel count or frequency");
        return nullptr;
    }
    std::vector<float> tone(static_cast<size_t>(frames));
    // At 441 Hz and a frequency of 44100, one wave spans 100 samples and sample 25 is its peak,
    // equal to the amplitude.
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = amplitude *
                  std::sin(2.0f * Mathf::PI * hertz * static_cast<float>(i) / static_cast<float>(frequency));
    return AssetDatabase::Create<AudioClip>(std::move(name), std::move(tone), 1, frequency);
}

AudioClip* AudioClip::LoadWav(std::string name, const std::string& path) {
    auto wav = ReadWav(path);
    // The max only avoids dividing by zero; the raw channel count is still passed on, so a count
    // of 0 is refused.
    if (!wav || !ValidLayout(static_cast<int64_t>(wav->samples.size()) / std::max(wav->channels, 1),
                             wav->channels, wav->frequency)) {
        Debug::LogError("AudioClip: the sound file could not be read");
        return nullptr;
    }
    return AssetDatabase::Create<AudioClip>(std::move(name), std::move(wav->samples), wav->channels,
                                            wav->frequency);
}

float AudioClip::length() const {
    return static_cast<float>(m_Samples) / static_cast<float>(m_Frequency);
}

bool AudioClip::GetData(std::span<float> out, int32_t offsetSamples) const {
    // A negative offset counts as 0 here so that the unsigned cast does not wrap; the next line
    // refuses it.
    const size_t start = static_cast<size_t>(std::max(offsetSamples, 0)) * static_cast<size_t>(m_Channels);
    // The start is compared before the subtraction, which would wrap if it lay past the end. With
    // 100 stereo frames, offset 90 starts at sample 180 and leaves room for 20.
    if (offsetSamples < 0 || start > m_Data.size() || out.size() > m_Data.size() - start) return false;
    std::copy_n(m_Data.begin() + static_cast<std::ptrdiff_t>(start), out.size(), out.begin());
    return true;
}

bool AudioClip::SetData(std::span<const float> in, int32_t offsetSamples) {
    const size_t start = static_cast<size_t>(std::max(offsetSamples, 0)) * static_cast<size_t>(m_Channels);
    // The same range test as in GetData; a refused write leaves the clip untouched.
    if (offsetSamples < 0 || start > m_Data.size() || in.size() > m_Data.size() - start) return false;
    std::copy(in.begin(), in.end(), m_Data.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

}  // namespace engine
