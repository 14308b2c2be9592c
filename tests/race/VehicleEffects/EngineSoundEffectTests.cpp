/*
 * Drives an engine sound by RPM and checks which of its four looped layers play, at what volume
 * and pitch. The RPM is clamped when it is set, and the next frame divides it by the limit of 7000
 * to get the position x at which the curves are read. Nothing sounds until the engine is enabled,
 * either directly or by starting the race. Curves and clips come from a data asset built in the
 * fixture, and the recording audio backend shows what was really started and stopped.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "race/VehicleEffects/EngineSoundEffect.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// An engine whose idle layer fades out by x = 0.3, whose high layer fades in from x = 0.5, and whose low and
// medium layers never sound; pitch rises linearly with x.
class EngineSoundEffectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        data = AssetDatabase::Create<race::EngineSoundData>("EngineSound");
        data->idleClip = AudioClip::CreateTone("idle", 60.0f, 1.0f, 8000);
        data->highOnClip = AudioClip::CreateTone("high", 240.0f, 1.0f, 8000);
        // The arguments are start x, start value, end x and end value: idle volume falls from 1 at
        // x = 0 to 0 at x = 0.3. Between 0.3 and 0.5 neither the idle nor the high layer is
        // audible.
        data->idleVolCurve = AnimationCurve::Linear(0.0f, 1.0f, 0.3f, 0.0f);
        data->idlePitchCurve = AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.5f);
        data->highVolCurve = AnimationCurve::Linear(0.5f, 0.0f, 0.9f, 1.0f);
        data->highPitchCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
        data->masterVolume = 0.8f;
        Engine::BeginBuild();
        GameObject* body = GameObject::Create("Body");
        sound = body->AddComponent<race::EngineSoundEffect>();
        sound->soundData = data;
        for (Ref<AudioSource>* source : {&sound->idleAudioSource, &sound->lowAudioSource,
                                         &sound->mediumAudioSource, &sound->highAudioSource}) {
            auto* s = GameObject::Create("Layer", body->transform())->AddComponent<AudioSource>();
            // The sources must not start by themselves, or the checks for silence would fail
            // before the engine sound had done anything.
            s->SetPlayOnAwake(false);
            *source = s;
        }
        sound->startAudioClip = AudioClip::CreateTone("start", 120.0f, 0.5f, 8000);
        Engine::EndBuild();
    }

    // Setting the RPM only stores it; the layers take their new volume and pitch when the frame
    // runs.
    void RunAt(float rpm) {
        sound->SetEngineRPM(rpm);
        Frame();
    }

    race::EngineSoundData* data = nullptr;
    race::EngineSoundEffect* sound = nullptr;
};

}  // namespace

TEST_F(EngineSoundEffectTest, RpmIsClampedBetweenIdleAndNineTenthsOfTheLimit) {
    sound->SetEngineRPM(10000.0f);
    // The upper bound is 0.9 * 7000 = 6300 and the lower one is the idle speed of 800. The clamp
    // happens in the setter, so no frame is needed before reading the value back.
    EXPECT_FLOAT_EQ(sound->EngineRPM(), 6300.0f);
    sound->SetEngineRPM(100.0f);
    EXPECT_FLOAT_EQ(sound->EngineRPM(), 800.0f);
}

TEST_F(EngineSoundEffectTest, SilentUntilEnabled) {
    // At 800 the idle curve gives about 0.62, well above silence, so only the missing enable keeps
    // the layer from starting.
    RunAt(800.0f);
    EXPECT_FALSE(sound->idleAudioSource->isPlaying());
    EXPECT_FALSE(sound->idleOn);
}

TEST_F(EngineSoundEffectTest, LayersStartFollowTheirCurvesAndStopBelowTheOptimisationLevel) {
    sound->PlayStartRace();
    RunAt(700.0f);  // raised to the idle floor of 800
    // x is about 0.114 here, which puts the idle volume near 0.62 * 0.8 = 0.495 and the pitch near
    // 0.614.
    const float x = 800.0f / 7000.0f;
    EXPECT_FLOAT_EQ(sound->clipsValue, x);
    ASSERT_TRUE(sound->idleOn);
    const AudioSource& idle = *sound->idleAudioSource;
    EXPECT_TRUE(idle.isPlaying());
    EXPECT_TRUE(idle.loop());
    EXPECT_EQ(idle.clip(), data->idleClip.Get());
    EXPECT_NEAR(idle.volume(), data->idleVolCurve.Evaluate(x) * 0.8f, 1e-6f);
    EXPECT_NEAR(idle.pitch(), data->idlePitchCurve.Evaluate(x), 1e-6f);
    EXPECT_EQ(idle.rolloffMode(), AudioRolloffMode::Custom);
    EXPECT_FLOAT_EQ(idle.maxDistance(), 50.0f);
    EXPECT_FALSE(sound->lowOn || sound->mediumOn || sound->highOn);
    EXPECT_FALSE(sound->highAudioSource->isPlaying());

    RunAt(2000.0f);
    EXPECT_NEAR(idle.volume(), data->idleVolCurve.Evaluate(2000.0f / 7000.0f) * 0.8f, 1e-6f);
    EXPECT_TRUE(sound->idleOn) << "0.038 is still audible";

    // x is about 0.857, past the end of the idle fade, so that layer stops. The high layer is at
    // (0.857 - 0.5) / 0.4, or 0.893, and plays at about 0.714 after the master volume.
    RunAt(6000.0f);
    EXPECT_FALSE(sound->idleOn);
    EXPECT_FALSE(idle.isPlaying());
    ASSERT_TRUE(sound->highOn);
    EXPECT_NEAR(sound->highAudioSource->volume(), data->highVolCurve.Evaluate(6000.0f / 7000.0f) * 0.8f,
                1e-6f);
    EXPECT_NEAR(sound->highAudioSource->pitch(), data->highPitchCurve.Evaluate(6000.0f / 7000.0f), 1e-6f);
}

TEST_F(EngineSoundEffectTest, RaceStartPlaysTheStartClipOnTheLowLayer) {
    sound->PlayStartRace();
    EXPECT_TRUE(sound->isEnabled);
    EXPECT_FLOAT_EQ(sound->lowAudioSource->volume(), 0.4f);
    EXPECT_TRUE(sound->lowAudioSource->isPlaying());
    Frame();
    // The search accepts any position in the record, because looped layers of the enabled engine
    // may have started in the same frame as the one-shot.
    const auto& plays = AudioSystem::recording()->plays();
    EXPECT_TRUE(std::any_of(plays.begin(), plays.end(), [](const RecordingAudioBackend::Play& p) {
        return p.clipName == "start" && p.oneShot;
    }));
}

TEST_F(EngineSoundEffectTest, DisablingTwiceStopsTheSourcesOnce) {
    sound->SetEnabled(true);
    RunAt(800.0f);
    ASSERT_TRUE(sound->idleAudioSource->isPlaying());
    RecordingAudioBackend& recorder = *AudioSystem::recording();
    // Earlier events are dropped so that the count holds only what disabling causes. At 800 RPM
    // just the idle layer is playing, hence the single stop.
    recorder.Clear();
    sound->SetEnabled(false);
    Frame();
    const size_t stops = recorder.stops().size();
    EXPECT_EQ(stops, 1u);
    EXPECT_FALSE(sound->idleOn);
    sound->SetEnabled(false);
    Frame();
    EXPECT_EQ(recorder.stops().size(), stops);
    RunAt(800.0f);
    EXPECT_FALSE(sound->idleAudioSource->isPlaying()) << "a disabled engine stays silent";
}

// Doppler is derived from movement between updates, so a jump to another place would be heard as
// an enormous speed and bend the pitch. The level falls to 0 at once, without waiting for a frame.
TEST_F(EngineSoundEffectTest, TeleportDropsTheDopplerShift) {
    sound->SetTeleportDirty();
    EXPECT_FLOAT_EQ(sound->idleAudioSource->dopplerLevel(), 0.0f);
    EXPECT_FLOAT_EQ(sound->highAudioSource->dopplerLevel(), 0.0f);
}
