/*
 * Renders short clips through VoiceMixer and compares the samples with values worked out by hand.
 * The output is interleaved stereo, so frame n has its left sample at 2n and its right at 2n + 1.
 * The mixer remembers where each voice stands by its id between Render calls, which is why tests
 * use a new id for a fresh voice and the same id to go on with one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/desktop/VoiceMixer.h"

using namespace engine;

namespace {
// At 1000 frames a second one frame is a millisecond, so a time of 0.5 is frame 500.
constexpr int32_t kRate = 1000;

// A mono clip whose sample i is i / 1000, so a mixed value tells the frame it came from.
AudioClip Ramp(int32_t frames = 100) {
    std::vector<float> data(static_cast<size_t>(frames));
    for (int32_t i = 0; i < frames; ++i) data[static_cast<size_t>(i)] = static_cast<float>(i) / 1000.0f;
    return AudioClip(std::move(data), 1, kRate);
}

// The voice holds a pointer to the clip, so the clip has to outlive it and can't be a temporary.
AudioVoice VoiceOf(const AudioClip& clip, uint64_t id = 1) {
    AudioVoice v;
    v.id = id;
    v.clip = &clip;
    return v;
}

std::vector<float> Render(VoiceMixer& mixer, const std::vector<AudioVoice>& voices, size_t frames) {
    // Filled with 99 so that a sample the mixer leaves unwritten, or adds to instead of setting,
    // stands out.
    std::vector<float> out(frames * 2, 99.0f);
    mixer.Render(voices, {}, out);
    return out;
}

// Pitch sets the step through the clip: at 0.5 the second frame falls between samples 0 and 1 and
// gives 0.0005. Pan lowers only the far side, so 0.5 halves the left and leaves the right whole.
TEST(VoiceMixer, FollowsPitchGainAndPan) {
    const AudioClip clip = Ramp();
    struct Case {
        float pitch, gain, pan;
        std::vector<float> expected;  // left, right per frame
    };
    const std::vector<Case> cases = {
        {1.0f, 1.0f, 0.0f, {0.000f, 0.000f, 0.001f, 0.001f, 0.002f, 0.002f}},
        {2.0f, 1.0f, 0.0f, {0.000f, 0.000f, 0.002f, 0.002f, 0.004f, 0.004f}},
        {0.5f, 1.0f, 0.0f, {0.000f, 0.000f, 0.0005f, 0.0005f, 0.001f, 0.001f}},
        {1.0f, 0.5f, -1.0f, {0.000f, 0.000f, 0.0005f, 0.000f, 0.001f, 0.000f}},
        {1.0f, 1.0f, 0.5f, {0.000f, 0.000f, 0.0005f, 0.001f, 0.001f, 0.002f}},
    };
    for (const Case& c : cases) {
        // A new mixer for each case, since all of them use id 1 and would otherwise go on from the
        // last position.
        VoiceMixer mixer(kRate);
        AudioVoice v = VoiceOf(clip);
        v.pitch = c.pitch;
        v.gain = c.gain;
        v.panStereo = c.pan;
        mixer.Start(v);
        const std::vector<float> out = Render(mixer, {v}, 3);
        for (size_t i = 0; i < out.size(); ++i)
            EXPECT_NEAR(out[i], c.expected[i], 1e-6f) << "pitch " << c.pitch << " pan " << c.pan << " at " << i;
    }
}

TEST(VoiceMixer, SumsVoicesAndResamplesToTheDeviceRate) {
    const AudioClip clip = Ramp();
    VoiceMixer mixer(2 * kRate);  // the device runs twice as fast as the clip
    const AudioVoice a = VoiceOf(clip, 1);
    const AudioVoice b = VoiceOf(clip, 2);
    const std::vector<float> out = Render(mixer, {a, b}, 3);
    EXPECT_NEAR(out[2], 2 * 0.0005f, 1e-6f);  // halfway between frames 0 and 1, twice
    EXPECT_NEAR(out[4], 2 * 0.001f, 1e-6f);
}

TEST(VoiceMixer, StopsAtTheEndUnlessLoopingAndHoldsWhilePaused) {
    const AudioClip clip = Ramp(4);
    VoiceMixer mixer(kRate);
    AudioVoice once = VoiceOf(clip, 1);
    std::vector<float> out = Render(mixer, {once}, 6);
    // Index 6 is the left sample of frame 3, the clip's last. From frame 4 on, the voice is
    // silent.
    EXPECT_NEAR(out[6], 0.003f, 1e-6f);
    EXPECT_EQ(out[8], 0.0f);
    EXPECT_EQ(out[10], 0.0f);

    AudioVoice looped = VoiceOf(clip, 2);
    looped.loop = true;
    out = Render(mixer, {looped}, 6);
    EXPECT_NEAR(out[8], 0.0f, 1e-6f);   // frame 4 wraps to 0
    EXPECT_NEAR(out[10], 0.001f, 1e-6f);

    AudioVoice held = VoiceOf(clip, 3);
    held.paused = true;
    out = Render(mixer, {held}, 2);
    // Frame 1 would be 0.001 if the voice were playing, so 0 here shows that it is held. Frame 0
    // is 0 either way.
    EXPECT_EQ(out[2], 0.0f);
    held.paused = false;
    out = Render(mixer, {held}, 2);
    EXPECT_NEAR(out[2], 0.001f, 1e-6f);  // picks up where it stood
}

TEST(VoiceMixer, FollowsTheEngineWhenTheVoiceIsMovedFarAway) {
    const AudioClip clip = Ramp(1000);
    VoiceMixer mixer(kRate);
    AudioVoice v = VoiceOf(clip);
    mixer.Start(v);
    Render(mixer, {v}, 10);
    v.time = 0.5f;  // a seek, well past the tolerance
    const std::vector<float> out = Render(mixer, {v}, 1);
    // The mixer stood at frame 10 and the voice asks for 500, so it jumps.
    EXPECT_NEAR(out[0], 0.5f, 1e-6f);

    // Small differences (the device's latency) do not move it.
    v.time = 0.49f;
    const std::vector<float> next = Render(mixer, {v}, 1);
    // The mixer has reached frame 501 and the voice says 490. A gap of 0.011 seconds is let pass,
    // so playback goes on without a jump.
    EXPECT_NEAR(next[0], 0.501f, 1e-6f);
}

TEST(VoiceMixer, PositionalVoicesFadeWithDistanceAndPanToTheirSide) {
    std::vector<float> ones(10, 1.0f);
    const AudioClip clip(ones, 1, kRate);
    VoiceMixer mixer(kRate);
    AudioVoice v = VoiceOf(clip);
    v.spatialBlend = 1.0f;
    v.minDistance = 1.0f;
    v.position = {4, 0, 0};  // to the right of a listener at the origin facing +z
    std::vector<float> out(2);
    mixer.Render(std::vector<AudioVoice>{v}, ListenerPose{}, out);
    EXPECT_NEAR(out[0], 0.0f, 1e-6f);
    // The gain is the minimum distance over the distance, 1 / 4, all of it on the right.
    EXPECT_NEAR(out[1], 0.25f, 1e-6f);

    v.id = 2;
    v.rolloffMode = AudioRolloffMode::Linear;
    v.maxDistance = 9.0f;
    v.position = {0, 0, 5};  // straight ahead, halfway out
    mixer.Render(std::vector<AudioVoice>{v}, ListenerPose{}, out);
    // Linear rolloff gives (9 - 5) / (9 - 1) = 0.5, and a source straight ahead reaches both sides
    // equally.
    EXPECT_NEAR(out[0], 0.5f, 1e-6f);
    EXPECT_NEAR(out[1], 0.5f, 1e-6f);
}

}  // namespace
