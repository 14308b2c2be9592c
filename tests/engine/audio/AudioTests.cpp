/*
 * Tests audio from decibel conversion and mixer groups through sources and clips to WAV decoding.
 * Nothing needs a sound device: a recording backend keeps the plays, the stops and the voices of
 * the latest mix, and the tests read them back. Settings on a source, its mixer groups or the
 * listener reach the recorder when a frame runs, so most checks follow a Frame call whose argument
 * is the time to advance in seconds.
 */
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"
#include "support/TempPath.h"

using namespace engine;

namespace {

// Amplitude is 10^(dB/20), so -6.0206 dB gives 0.5 and 20 dB gives 10.
TEST(DecibelsTest, ConvertsBothWaysAndFloorsAtSilence) {
    struct Case {
        float decibels;
        float linear;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-20.0f, 0.1f}, Case{20.0f, 10.0f}}) {
        EXPECT_NEAR(Decibels::ToLinear(c.decibels), c.linear, 1e-4f) << c.decibels;
        EXPECT_NEAR(Decibels::FromLinear(c.linear), c.decibels, 1e-3f) << c.linear;
    }
    // The plain formula would give 0.0001 at -80 dB; the floor makes it exactly 0, and zero,
    // negative and NaN amplitudes convert back to -80.
    EXPECT_EQ(Decibels::ToLinear(-80.0f), 0.0f);
    EXPECT_EQ(Decibels::ToLinear(-200.0f), 0.0f);
    EXPECT_EQ(Decibels::FromLinear(0.0f), -80.0f);
    EXPECT_EQ(Decibels::FromLinear(-1.0f), -80.0f);
    EXPECT_EQ(Decibels::FromLinear(std::nanf("")), -80.0f);
    EXPECT_EQ(Decibels::Clamp(50.0f), 20.0f);
}

class AudioTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mixer = AssetDatabase::Create<AudioMixer>("Mixer");
        // The timing tests count on this clip lasting exactly one second.
        clip = AudioClip::CreateTone("beep", 440.0f, 1.0f, 8000);
    }
    AudioSource* MakeSource(AudioClip* withClip, bool playOnAwake = false) {
        // The clip and the flag are set inside the build bracket so that play on awake sees both;
        // a source made with the flag is already playing when this returns.
        Engine::BeginBuild();
        auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->SetClip(withClip);
        source->SetPlayOnAwake(playOnAwake);
        Engine::EndBuild();
        return source;
    }
    // Fetched anew on each call, so the test that resets the engine does not keep a reference from
    // before the reset.
    static RecordingAudioBackend& Recorder() { return *AudioSystem::recording(); }

    AudioMixer* mixer = nullptr;
    AudioClip* clip = nullptr;
};

TEST_F(AudioTest, MixerGroupsByPathShareParents) {
    AudioMixerGroup* engineGroup = mixer->AddGroup("Master/SFX/Car/Engine");
    ASSERT_NE(engineGroup, nullptr);
    EXPECT_EQ(engineGroup->name(), "Engine");
    EXPECT_EQ(engineGroup->path(), "Master/SFX/Car/Engine");
    // Only EngineAI is new here, since the path reuses the four groups from Master to Engine; that
    // makes the five groups counted below.
    AudioMixerGroup* ai = mixer->AddGroup("Master/SFX/Car/Engine/EngineAI");
    EXPECT_EQ(ai->parent(), engineGroup);
    EXPECT_EQ(mixer->AddGroup("Master/SFX"), engineGroup->parent()->parent());
    EXPECT_EQ(mixer->groups().size(), 5u);

    auto matching = mixer->FindMatchingGroups("Master/SFX/Car/Engine");
    ASSERT_EQ(matching.size(), 2u);
    EXPECT_EQ(matching[0], engineGroup);
    EXPECT_EQ(matching[1], ai);
    // Paths match by whole segments, so Ca does not find Car.
    EXPECT_TRUE(mixer->FindMatchingGroups("Master/SFX/Ca").empty());
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 5u);

    ScopedLogCapture log;
    // A path must start at Master and have no empty segment; a refused one adds no groups at all.
    EXPECT_EQ(mixer->AddGroup("SFX/Car"), nullptr);
    EXPECT_EQ(mixer->AddGroup("Master//Car"), nullptr);
    EXPECT_EQ(mixer->AddGroup("Master/"), nullptr);
    EXPECT_EQ(mixer->AddGroup("MasterX"), nullptr);
    EXPECT_EQ(mixer->groups().size(), 5u);
}

TEST_F(AudioTest, ExposedParametersRoundTripInDecibels) {
    AudioMixerGroup* music = mixer->AddGroup("Master/Music");
    ASSERT_TRUE(mixer->ExposeParameter("MusicVolume", music));
    // A parameter name can be exposed once, and only for a group of the same mixer.
    EXPECT_FALSE(mixer->ExposeParameter("MusicVolume", mixer->master()));
    AudioMixer* other = AssetDatabase::Create<AudioMixer>("Other");
    EXPECT_FALSE(mixer->ExposeParameter("Foreign", other->master()));

    for (float decibels : {0.0f, -40.0f, -80.0f, -12.5f, 20.0f}) {
        EXPECT_TRUE(mixer->SetFloat("MusicVolume", decibels));
        float read = 99.0f;
        EXPECT_TRUE(mixer->GetFloat("MusicVolume", read));
        EXPECT_FLOAT_EQ(read, decibels);
    }
    // Values below the floor are accepted but stored as -80.
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -300.0f));
    float clamped = 0.0f;
    mixer->GetFloat("MusicVolume", clamped);
    EXPECT_FLOAT_EQ(clamped, -80.0f);

    // A failed read must leave the caller's variable as it was.
    float untouched = 7.0f;
    EXPECT_FALSE(mixer->SetFloat("SFXVolume", -10.0f));
    EXPECT_FALSE(mixer->GetFloat("SFXVolume", untouched));
    EXPECT_EQ(untouched, 7.0f);
}

// The recorded gain is the source volume times the volume of each group up to Master, times the
// listener volume. The source plays into Engine, so a change to SFX reaches it through the parent
// chain.
TEST_F(AudioTest, SourceRoutedToGroupFollowsGroupVolumeInRecorder) {
    AudioMixerGroup* sfx = mixer->AddGroup("Master/SFX");
    AudioMixerGroup* engineGroup = mixer->AddGroup("Master/SFX/Car/Engine");
    mixer->ExposeParameter("SFXVolume", sfx);
    mixer->ExposeParameter("MasterVolume", mixer->master());
    AudioSource* source = MakeSource(clip);
    source->SetVolume(0.8f);
    source->SetLoop(true);
    source->SetOutputAudioMixerGroup(engineGroup);
    source->Play();
    Frame();
    ASSERT_TRUE(Recorder().GainOf(*source).has_value());
    EXPECT_NEAR(*Recorder().GainOf(*source), 0.8f, 1e-5f);

    // 0.8 * 0.5 = 0.4.
    mixer->SetFloat("SFXVolume", Decibels::FromLinear(0.5f));
    Frame();
    EXPECT_NEAR(*Recorder().GainOf(*source), 0.4f, 1e-4f);

    // Master and the listener each halve the gain again: 0.4 * 0.5 * 0.5 = 0.1.
    mixer->SetFloat("MasterVolume", -6.0206f);
    AudioListener::SetVolume(0.5f);
    Frame();
    EXPECT_NEAR(*Recorder().GainOf(*source), 0.1f, 1e-4f);

    // Leaves out only the listener's factor, so the gain doubles from 0.1 to 0.2 while the mixer
    // still applies.
    source->SetIgnoreListenerVolume(true);
    Frame();
    EXPECT_NEAR(*Recorder().GainOf(*source), 0.2f, 1e-4f);

    // The floor converts to exactly 0, which is why this check needs no tolerance.
    mixer->SetFloat("MasterVolume", -80.0f);
    Frame();
    EXPECT_EQ(*Recorder().GainOf(*source), 0.0f);
}

TEST_F(AudioTest, VoiceCarriesPositionAndSpatialSettingsToTheBackend) {
    AudioSource* source = MakeSource(clip);
    source->transform()->SetPosition({1, 2, 3});
    source->SetSpatialBlend(1.0f);
    source->SetDopplerLevel(0.5f);
    source->SetRolloffMode(AudioRolloffMode::Linear);
    source->SetMinDistance(2.0f);
    source->SetMaxDistance(40.0f);
    source->SetPitch(1.5f);
    source->SetLoop(true);
    source->Play();
    Frame();
    auto voice = Recorder().VoiceOf(*source);
    ASSERT_TRUE(voice.has_value());
    EXPECT_EQ(voice->position, Vector3(1, 2, 3));
    EXPECT_EQ(voice->spatialBlend, 1.0f);
    EXPECT_EQ(voice->dopplerLevel, 0.5f);
    EXPECT_EQ(voice->rolloffMode, AudioRolloffMode::Linear);
    EXPECT_EQ(voice->minDistance, 2.0f);
    EXPECT_EQ(voice->maxDistance, 40.0f);
    EXPECT_EQ(voice->pitch, 1.5f);
    EXPECT_TRUE(voice->loop);
    EXPECT_EQ(Recorder().lastMix()[0].clipName, "beep");
}

TEST_F(AudioTest, NonLoopingSourceStopsAtClipEnd) {
    AudioSource* source = MakeSource(clip);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(Recorder().plays().size(), 1u);
    EXPECT_EQ(Recorder().plays()[0].clipName, "beep");
    // Four steps of 0.2 s reach 0.8 s of the one second clip; the next 0.25 s passes its end,
    // which rewinds the time to 0 and records one stop.
    Frames(4, 0.2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.8f, 1e-4f);
    Frame(0.25);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(Recorder().stops().size(), 1u);
    EXPECT_FALSE(Recorder().GainOf(*source).has_value());
}

TEST_F(AudioTest, LoopingSourceWrapsAndPitchScalesTime) {
    AudioSource* source = MakeSource(clip);
    source->SetLoop(true);
    source->SetPitch(2.0f);
    source->Play();
    // 0.7 s at pitch 2 covers 1.4 s of clip, which wraps once to 0.4.
    Frame(0.7);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.4f, 1e-4f);
}

TEST_F(AudioTest, TimeRunsOnRealTimeAndHoldsWhilePaused) {
    AudioSource* source = MakeSource(clip);
    source->Play();
    // A time scale of 0 freezes scaled time, yet the playback position must still advance.
    Time::SetTimeScale(0.0f);
    Frame(0.1);
    EXPECT_NEAR(source->time(), 0.1f, 1e-5f);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frame(0.1);
    EXPECT_NEAR(source->time(), 0.1f, 1e-5f);
    source->UnPause();
    Frame(0.1);
    EXPECT_NEAR(source->time(), 0.2f, 1e-5f);

    // The listener pause holds the voice in the mix, marked as paused, until the source opts out
    // of it.
    AudioListener::SetPause(true);
    Frame(0.1);
    EXPECT_NEAR(source->time(), 0.2f, 1e-5f);
    EXPECT_TRUE(Recorder().VoiceOf(*source)->paused);
    source->SetIgnoreListenerPause(true);
    Frame(0.1);
    EXPECT_NEAR(source->time(), 0.3f, 1e-5f);
}

TEST_F(AudioTest, ListenerSettingsAndBackendResetWithTheEngine) {
    AudioListener::SetPause(true);
    AudioListener::SetVolume(2.0f);
    // Listener volume is capped at 1.
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::SetVolume(0.25f);
    MakeSource(clip)->Play();
    ASSERT_EQ(Recorder().plays().size(), 1u);
    Engine::Reset(std::make_unique<ManualClock>());
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_TRUE(Recorder().plays().empty());
    EXPECT_TRUE(AudioSystem::sources().empty());
}

TEST_F(AudioTest, PlayDelayedStartsAfterTheDelay) {
    AudioSource* source = MakeSource(clip);
    // The source counts as playing during the delay, but the backend hears of the play only once
    // the delay is over.
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(Recorder().plays().empty());
    Frame(0.3);
    EXPECT_TRUE(Recorder().plays().empty());
    // 0.6 s have now passed, so the 0.1 s beyond the delay already counts as playback.
    Frame(0.3);
    ASSERT_EQ(Recorder().plays().size(), 1u);
    EXPECT_NEAR(source->time(), 0.1f, 1e-5f);
}

TEST_F(AudioTest, PlayOneShotLeavesTheMainClipAlone) {
    AudioClip* click = AudioClip::CreateTone("click", 1000.0f, 0.1f, 8000);
    AudioSource* source = MakeSource(clip);
    source->SetVolume(0.5f);
    source->PlayOneShot(click, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip(), clip);
    ASSERT_EQ(Recorder().plays().size(), 1u);
    EXPECT_TRUE(Recorder().plays()[0].oneShot);
    Frame(0.05);
    ASSERT_EQ(Recorder().lastMix().size(), 1u);
    // The source volume and the volume given to the one-shot multiply: 0.5 * 0.5.
    EXPECT_NEAR(Recorder().lastMix()[0].voice.gain, 0.25f, 1e-5f);
    // The total of 0.11 s passes the end of the 0.1 s click.
    Frame(0.06);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Recorder().lastMix().empty());
}

TEST_F(AudioTest, TheRecorderKeepsTheLatestPlaysInOrderAndEachMixAsItWas) {
    AudioClip* longName = AudioClip::CreateTone("a_clip_whose_name_is_longer_than_its_room_here", 880.0f, 0.5f, 8000);
    AudioSource* source = MakeSource(clip);
    // Enough plays to overflow the kept entries several times, so older ones must have been
    // dropped.
    const size_t played = 3 * RecordingAudioBackend::kKeptEntries + 7;
    for (size_t i = 0; i < played; ++i) {
        source->PlayOneShot(i % 2 == 0 ? clip : longName);
        // Stopping at once pairs each play with one stop, so both lists must keep the same voices
        // in the same order.
        source->Stop();
    }
    const auto plays = Recorder().plays();
    const auto stops = Recorder().stops();
    ASSERT_FALSE(plays.empty());
    EXPECT_LE(plays.size(), RecordingAudioBackend::kKeptEntries);
    ASSERT_EQ(stops.size(), plays.size());
    for (size_t i = 0; i < plays.size(); ++i) {
        EXPECT_EQ(stops[i], plays[i].voiceId);
        if (i > 0) {
            EXPECT_EQ(plays[i].voiceId, plays[i - 1].voiceId + 1);
        }
        // The kept plays are the last ones, so entry i came from loop step played - plays.size() +
        // i, whose parity tells which clip it used.
        EXPECT_EQ(plays[i].clipName, (played - plays.size() + i) % 2 == 0 ? "beep" : longName->name());
    }

    // A mix of fewer voices than the one before, then of more, names each voice by its own clip.
    AudioSource* other = MakeSource(longName);
    other->SetLoop(true);
    source->SetLoop(true);
    source->Play();
    other->Play();
    Frame(0.01);
    ASSERT_EQ(Recorder().lastMix().size(), 2u);
    source->Stop();
    Frame(0.01);
    ASSERT_EQ(Recorder().lastMix().size(), 1u);
    EXPECT_EQ(Recorder().lastMix()[0].clipName, longName->name());
    source->SetClip(longName);
    other->SetClip(clip);
    // Started in the reverse order of creation, yet the mix below still lists source first.
    other->Play();
    source->Play();
    Frame(0.01);
    ASSERT_EQ(Recorder().lastMix().size(), 2u);
    EXPECT_EQ(Recorder().lastMix()[0].clipName, longName->name());
    EXPECT_EQ(Recorder().lastMix()[1].clipName, "beep");
}

TEST_F(AudioTest, PlayOnAwakeStopOnDisableAndDisabledSourceRefusesPlay) {
    AudioSource* source = MakeSource(clip, true);
    EXPECT_TRUE(source->isPlaying());
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    ScopedLogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log->Contains(LogType::Warning, "Can not play a disabled audio source"));
}

TEST_F(AudioTest, ClipDestroyedWhilePlayingStopsTheSource) {
    AudioSource* source = MakeSource(clip);
    source->Play();
    // Clears the flag first so that Unload may take the clip while the source still refers to it.
    clip->SetNeverUnload(false);
    ASSERT_TRUE(AssetDatabase::Unload(clip));
    Frame();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ClipLayoutAndData) {
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_EQ(clip->samples(), 8000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 8000);
    AudioClip* stereo = AudioClip::Create("blank", 100, 2, 1000);
    ASSERT_NE(stereo, nullptr);
    EXPECT_FLOAT_EQ(stereo->length(), 0.1f);
    // Four floats are two stereo frames, so offset 98 just fits the 100 frames while 99 would run
    // one past the end.
    std::vector<float> two(4, 0.5f);
    EXPECT_TRUE(stereo->SetData(two, 98));
    EXPECT_FALSE(stereo->SetData(two, 99));
    EXPECT_FALSE(stereo->GetData(two, -1));
    EXPECT_TRUE(stereo->GetData(two, 98));

    ScopedLogCapture log;
    EXPECT_EQ(AudioClip::Create("bad", 10, 0, 1000), nullptr);
    EXPECT_EQ(AudioClip::Create("bad", -1, 1, 1000), nullptr);
    EXPECT_EQ(AudioClip::CreateTone("bad", 440.0f, std::nanf(""), 8000), nullptr);
}

// Builds a 16-bit PCM file in memory. The samples are interleaved, and the channel count is
// written unchecked so that a test can ask for an invalid header.
std::vector<uint8_t> MakeWav(uint16_t channels, uint32_t frequency, const std::vector<int16_t>& samples) {
    std::vector<uint8_t> out;
    // Writes the lowest byte first, as RIFF requires, whatever the byte order of the host.
    auto put = [&out](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&out](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    // Counts all that follows this field: 4 bytes for WAVE, 10 for the padded LIST chunk, 24 for
    // fmt, 8 for the data header, then the samples.
    put(36 + dataSize + 10, 4);
    tag("WAVE");
    tag("LIST");  // an unknown chunk of odd size, padded
    put(1, 4);
    out.push_back(0);
    out.push_back(0);
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(frequency, 4);
    // Bytes per second, then bytes per frame, at two bytes for each sample.
    put(frequency * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    tag("data");
    put(dataSize, 4);
    for (int16_t s : samples) put(static_cast<uint16_t>(s), 2);
    return out;
}

TEST(WavFileTest, DecodesPcmAndRejectsMalformedFiles) {
    auto wav = DecodeWav(MakeWav(2, 22050, {0, 16384, -32768, 32767}));
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->channels, 2);
    EXPECT_EQ(wav->frequency, 22050);
    ASSERT_EQ(wav->samples.size(), 4u);
    // Samples are divided by 32768, so 16384 gives 0.5 and -32768 gives exactly -1.
    EXPECT_FLOAT_EQ(wav->samples[1], 0.5f);
    EXPECT_FLOAT_EQ(wav->samples[2], -1.0f);

    auto truncated = MakeWav(1, 8000, {1, 2, 3});
    // Leaves 3 of the 6 sample bytes that the data header promises.
    truncated.resize(truncated.size() - 3);
    EXPECT_FALSE(DecodeWav(truncated).has_value());
    auto noChannels = MakeWav(0, 8000, {1});
    EXPECT_FALSE(DecodeWav(noChannels).has_value());
    EXPECT_FALSE(DecodeWav({'R', 'I', 'F', 'F'}).has_value());
    EXPECT_FALSE(ReadWav("/nonexistent/file.wav").has_value());
}

TEST_F(AudioTest, LoadsClipFromWavFile) {
    const auto path = ProcessTempPath("racer_audio_test.wav");
    {
        // 2000 mono samples at 4000 Hz give the half second expected below.
        const auto bytes = MakeWav(1, 4000, std::vector<int16_t>(2000, 100));
        std::ofstream file(path, std::ios::binary);
        // The inner scope closes the file here, so all bytes are written before LoadWav opens it.
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    AudioClip* loaded = AudioClip::LoadWav("horn", path.string());
    std::filesystem::remove(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name(), "horn");
    EXPECT_FLOAT_EQ(loaded->length(), 0.5f);
    ScopedLogCapture log;
    EXPECT_EQ(AudioClip::LoadWav("missing", "/nonexistent/file.wav"), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "AudioClip: the sound file could not be read"));
}

}  // namespace
