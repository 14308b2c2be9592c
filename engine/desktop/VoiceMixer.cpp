/*
 * Mixes voices into one interleaved stereo buffer, resampling each clip by linear interpolation. A
 * voice's cursor, kept by id, holds its fractional read position in clip frames. Render checks the
 * cursor against the voice's own time and resets it only past a tolerance, so playback normally
 * runs on from block to block; MixVoice advances it and Stop removes it.
 */
#include "engine/desktop/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Distance attenuation of a positional voice, 1 inside the minimum distance.
float Attenuation(const AudioVoice& v, float distance) {
    const float minD = std::max(v.minDistance, 0.0001f);
    const float maxD = std::max(v.maxDistance, minD);
    const float d = std::clamp(distance, minD, maxD);
    // From 1 to 11, a distance of 6 gives 0.5; equal limits give 1 instead of dividing by zero.
    if (v.rolloffMode == AudioRolloffMode::Linear) return maxD > minD ? (maxD - d) / (maxD - minD) : 1.0f;
    // With a minimum of 1, distance 4 gives 0.25; past the maximum the level stays constant
    // instead of falling to 0.
    return minD / d;
}

// Wraps a difference of positions into half a clip either way, for looping voices.
double WrappedDifference(double diff, double length) {
    if (length <= 0.0) return diff;
    // In a 10 s loop a difference of 9.8 becomes -0.2: the cursor is just behind across the seam,
    // not almost a whole clip ahead.
    double d = std::fmod(diff + length * 0.5, length);
    if (d < 0.0) d += length;
    return d - length * 0.5;
}
}  // namespace

void VoiceMixer::Start(const AudioVoice& voice) {
    const double rate = voice.clip ? voice.clip->frequency() : m_Frequency;
    m_Cursors[voice.id] = Cursor{static_cast<double>(voice.time) * rate, false};
}

void VoiceMixer::Stop(uint64_t voiceId) { m_Cursors.erase(voiceId); }

void VoiceMixer::Render(std::span<const AudioVoice> voices, const ListenerPose& listener, std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (const AudioVoice& voice : voices) {
        if (!voice.clip || voice.clip->samples() <= 0) continue;
        auto it = m_Cursors.find(voice.id);
        if (it == m_Cursors.end()) {
            Start(voice);
            it = m_Cursors.find(voice.id);
        }
        Cursor& cursor = it->second;
        const double rate = voice.clip->frequency();
        const double length = static_cast<double>(voice.clip->samples()) / rate;
        double drift = cursor.frame / rate - voice.time;
        if (voice.loop) drift = WrappedDifference(drift, length);
        // A voice whose time was moved continues from there, which also clears ended. This comes
        // before the paused test, so a seek during a pause is picked up.
        if (std::abs(drift) > kDriftTolerance) cursor = Cursor{static_cast<double>(voice.time) * rate, false};
        if (voice.paused || cursor.ended) continue;
        MixVoice(voice, cursor, listener, out);
    }
}

void VoiceMixer::MixVoice(const AudioVoice& v, Cursor& cursor, const ListenerPose& listener,
                          std::span<float> out) const {
    const AudioClip& clip = *v.clip;
    const int32_t channels = clip.channels();
    const int32_t frames = clip.samples();
    const std::vector<float>& data = clip.data();

    float gain = v.gain;
    float pan = Mathf::Clamp(v.panStereo, -1.0f, 1.0f);
    if (v.spatialBlend > 0.0f) {
        const Vector3 offset = v.position - listener.position;
        const float distance = offset.magnitude();
        const float side = distance > 0.0001f ? Vector3::Dot(offset / distance, listener.right) : 0.0f;
        const float blend = Mathf::Clamp01(v.spatialBlend);
        gain *= Mathf::Lerp(1.0f, Attenuation(v, distance), blend);
        pan = Mathf::Lerp(pan, Mathf::Clamp(side, -1.0f, 1.0f), blend);
    }
    // Panning only lowers the far side: pan 0.5 gives the left half the gain and the right all of
    // it.
    const float left = gain * (pan > 0.0f ? 1.0f - pan : 1.0f);
    const float right = gain * (pan < 0.0f ? 1.0f + pan : 1.0f);
    // A 44100 Hz clip on a 48000 Hz mixer at pitch 1 moves 0.91875 clip frames per output frame; a
    // negative pitch counts as 0.
    const double step = static_cast<double>(clip.frequency()) / m_Frequency * std::max(v.pitch, 0.0f);

    auto sample = [&](int32_t frame, int32_t channel) {
        // The channel is capped at the clip's last one, so a mono clip feeds both sides.
        return data[static_cast<size_t>(frame) * channels + std::min(channel, channels - 1)];
    };
    const size_t outFrames = out.size() / 2;
    for (size_t i = 0; i < outFrames; ++i) {
        if (cursor.frame >= frames) {
            if (!v.loop) {
                cursor.ended = true;
                return;
            }
            cursor.frame = std::fmod(cursor.frame, static_cast<double>(frames));
        }
        const auto f0 = static_cast<int32_t>(cursor.frame);
        const float t = static_cast<float>(cursor.frame - f0);
        int32_t f1 = f0 + 1;
        // The last frame blends into the first when looping and otherwise into itself, so nothing
        // past the data is read.
        if (f1 >= frames) f1 = v.loop ? 0 : f0;
        const float l = sample(f0, 0) + (sample(f1, 0) - sample(f0, 0)) * t;
        const float r = sample(f0, 1) + (sample(f1, 1) - sample(f0, 1)) * t;
        out[i * 2] += l * left;
        out[i * 2 + 1] += r * right;
        cursor.frame += step;
    }
}

}  // namespace engine
