/*
 * Checks the request side of the audio system: how a clip group picks clips, how a configuration
 * is written to a source, and how cue players ask for sounds. A player raises an event on its
 * channel, the manager answers with a handle to a pooled emitter, and the player keeps that handle
 * for later stop and finish calls. AudioRig supplies the channels, clips and pool; tests that need
 * an answer call BuildManager first. Idle counts start from five emitters, so each one out lowers
 * the count by one.
 */
#include <vector>

#include "core/AudioSystem/AudioCue.h"
#include "core/AudioSystem/AudioCueGroupSO.h"
#include "core/AudioSystem/AudioCueProperties.h"
#include "core/AudioSystem/AudioOnClickButtonSO.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "tests/core/AudioSystem/AudioRig.h"

using namespace engine;
using core::SequenceMode;
using core::SoundEmitter;

namespace {
// The common tail of the three warnings a channel logs when a request finds no listener.
const std::string kNobody =
    ", but nobody picked it up. Check why there is no AudioManager already loaded, and make sure it's "
    "listening on this AudioCue Event channel.";
}

// ---- Clip groups ----------------------------------------------------------------------------------------

TEST(AudioClipsGroup, ChoosesClipsByItsMode) {
    std::vector<AudioClip*> clips;
    for (int i = 0; i < 3; ++i) clips.push_back(AudioClip::Create("clip" + std::to_string(i), 8, 1, 8000));
    // Draws from a new group on each call, so a sequence always begins afresh, and turns clips
    // into their positions. A clip that is not in the list, null included, comes out as 3 and
    // fails the expectations below.
    auto indexes = [&](SequenceMode mode, size_t count, int draws) {
        core::AudioClipsGroup group;
        group.sequenceMode = mode;
        group.audioClips.assign(clips.begin(), clips.begin() + count);
        std::vector<int> out;
        for (int i = 0; i < draws; ++i)
            out.push_back(
                static_cast<int>(std::find(clips.begin(), clips.end(), group.GetNextClip()) - clips.begin()));
        return out;
    };
    Random::InitState(7);
    // With a single clip each mode has to repeat it. The mode without immediate repeats must allow
    // this too, since there is no other clip to choose.
    for (SequenceMode mode :
         {SequenceMode::Random, SequenceMode::RandomNoImmediateRepeat, SequenceMode::Sequential})
        EXPECT_EQ(indexes(mode, 1, 4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(indexes(SequenceMode::Sequential, 3, 5), (std::vector<int>{0, 1, 2, 0, 1}));
    // With two clips, never repeating means strict alternation, whichever comes first, so the
    // pairs are compared and not a fixed list.
    const std::vector<int> alternating = indexes(SequenceMode::RandomNoImmediateRepeat, 2, 8);
    for (size_t i = 1; i < alternating.size(); ++i) EXPECT_NE(alternating[i], alternating[i - 1]);
    for (int index : indexes(SequenceMode::Random, 3, 30)) EXPECT_TRUE(index >= 0 && index < 3);
    // A plain TEST has no fixture to empty the asset database afterwards. The pointers in clips
    // must not be used after this.
    AssetDatabase::Clear();
}

TEST(AudioClipsGroup, EmptyGroupAnswersNone) {
    // The capture has to exist before the draw, or the error would go unrecorded.
    ScopedLogCapture log;
    core::AudioClipsGroup group;
    EXPECT_EQ(group.GetNextClip(), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "AudioClipsGroup has no clip to play"));
}

// ---- Configuration --------------------------------------------------------------------------------------

TEST_F(AudioRig, ConfigurationWritesEverySetting) {
    // Volume and mixer group are deliberately not set here, so the expectations of 1.0 and null
    // further down check what an untouched configuration writes.
    auto* config = AssetDatabase::Create<core::AudioConfigurationSO>("Engine");
    config->SetPriority(core::PriorityLevel::Low);
    config->SetMute(true);
    config->SetPitch(1.5f);
    config->SetPanStereo(-0.5f);
    config->SetReverbZoneMix(0.3f);
    config->SetSpatialBlend(0.25f);
    config->SetRolloffMode(AudioRolloffMode::Linear);
    config->SetMinDistance(2.0f);
    config->SetMaxDistance(40.0f);
    config->SetSpread(90);
    config->SetDopplerLevel(2.0f);
    config->SetBypassEffects(true);
    config->SetBypassListenerEffects(true);
    config->SetBypassReverbZones(true);
    config->SetIgnoreListenerVolume(true);
    config->SetIgnoreListenerPause(true);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    config->ApplyTo(*source);
    // The priority level is written as a number: Low becomes 194.
    EXPECT_EQ(source->priority(), 194);
    EXPECT_TRUE(source->mute());
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
    EXPECT_FLOAT_EQ(source->panStereo(), -0.5f);
    EXPECT_FLOAT_EQ(source->reverbZoneMix(), 0.3f);
    EXPECT_FLOAT_EQ(source->spatialBlend(), 0.25f);
    EXPECT_EQ(source->rolloffMode(), AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(source->minDistance(), 2.0f);
    EXPECT_FLOAT_EQ(source->maxDistance(), 40.0f);
    EXPECT_FLOAT_EQ(source->spread(), 90.0f);
    EXPECT_FLOAT_EQ(source->dopplerLevel(), 2.0f);
    EXPECT_TRUE(source->bypassEffects() && source->bypassListenerEffects() && source->bypassReverbZones());
    EXPECT_TRUE(source->ignoreListenerVolume() && source->ignoreListenerPause());
    EXPECT_EQ(source->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(config->InstanceID(), config->GetInstanceID());
}

// ---- Cue channel ----------------------------------------------------------------------------------------

TEST_F(AudioRig, RequestsWithoutAServiceWarnAndAnswerNone) {
    // BuildManager is not called, so nothing listens on the channel.
    ScopedLogCapture log;
    core::AudioCueProperties click;
    click.m_AudioCue = beep;
    click.m_AudioCueEventChannel = sfxChannel;
    click.m_AudioConfiguration = sfxConfig;
    // A player that holds no emitter has nothing to stop and raises no request, which is why no
    // warning appears yet.
    click.StopAudioCue();
    EXPECT_EQ(log->Count(LogType::Warning), 0u);

    click.PlayAudioCue();
    EXPECT_FALSE(click.IsPlaying());
    EXPECT_FALSE(click.Emitter().HasEmitter());
    EXPECT_TRUE(log->Contains(LogType::Warning, "An AudioCue play event was requested  for Beep" + kNobody));
    // Raised directly on the channel, even an empty handle is a request: it warns and answers
    // false.
    EXPECT_FALSE(sfxChannel->RaiseStopEvent({}));
    EXPECT_TRUE(log->Contains(LogType::Warning, "An AudioCue stop event was requested" + kNobody));
    EXPECT_FALSE(sfxChannel->RaiseFinishEvent({}));
    EXPECT_TRUE(log->Contains(LogType::Warning, "An AudioCue finish event was requested" + kNobody));
}

// ---- Cue players ----------------------------------------------------------------------------------------

TEST_F(AudioRig, AStaleHandleStopsNothing) {
    BuildManager();
    core::AudioCueProperties first;
    first.m_AudioCue = beep;
    first.m_AudioCueEventChannel = sfxChannel;
    first.m_AudioConfiguration = sfxConfig;
    // Copied before anything plays, so second takes over the settings but no handle.
    core::AudioCueProperties second = first;

    first.PlayAudioCue();
    SoundEmitter* emitter = first.Emitter().Get();
    EXPECT_TRUE(first.IsPlaying());
    // The beep lasts one second, so its emitter is back in the pool and free for the next request.
    Seconds(1.0);
    EXPECT_FALSE(first.IsPlaying());
    second.PlayAudioCue({1.0f, 2.0f, 3.0f});
    // The test proves something only if both players were given the same emitter, hence the
    // assertion.
    ASSERT_EQ(second.Emitter().Get(), emitter);
    EXPECT_EQ(emitter->transform()->position(), (Vector3{1.0f, 2.0f, 3.0f}));

    // The handle in first still dates from the earlier play. If it were matched by emitter alone,
    // these two calls would cut off the sound that now belongs to second.
    first.StopAudioCue();
    first.FinishAudioCue();
    EXPECT_FALSE(first.Emitter().HasEmitter());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(pool->IdleCount(), 4u);
}

TEST_F(AudioRig, PlayingAgainKeepsOnlyTheNewEmitter) {
    BuildManager();
    auto* clicks = AssetDatabase::Create<core::AudioOnClickButtonSO>("ClickSound");
    clicks->m_AudioOnClickButton.m_AudioCue = beep;
    clicks->m_AudioOnClickButton.m_AudioCueEventChannel = sfxChannel;
    clicks->m_AudioOnClickButton.m_AudioConfiguration = sfxConfig;
    // The first click starts at 0 s and the second at 0.5 s. The one-second beep is still sounding
    // then, so the second click needs another emitter.
    clicks->OnClick();
    SoundEmitter* earlier = clicks->m_AudioOnClickButton.Emitter().Get();
    Seconds(0.5);
    clicks->OnClick();
    ASSERT_NE(clicks->m_AudioOnClickButton.Emitter().Get(), earlier);

    // The stop reaches the later sound only. The earlier one runs on to its natural end at 1.0 s,
    // after which all five emitters are idle.
    clicks->m_AudioOnClickButton.StopAudioCue();
    EXPECT_TRUE(earlier->IsPlaying());
    Seconds(0.5);
    EXPECT_EQ(pool->IdleCount(), 5u);
}

TEST_F(AudioRig, AudioCuePlaysOnStartAndEnableAtItsPosition) {
    // Play on start waits about a second, so its one-second beep is heard at 1.5 s but not at 0.5
    // s. Play on enable begins at once and is over by 1.5 s.
    struct Case {
        const char* name;
        bool playOnStart;
        bool playOnEnable;
        bool toggle;      // disabled and enabled again in the first frame
        bool soundsAt05;  // the cue sounds at 0.5 s
        bool soundsAt15;  // and at 1.5 s
    };
    for (const Case& c : {Case{"play on start", true, false, false, false, true},
                          Case{"play on start, disabled within the second", true, false, true, false, false},
                          Case{"play on enable", false, true, false, true, false},
                          Case{"play on enable, enabled again", false, true, true, true, false}}) {
        SCOPED_TRACE(c.name);
        BuildManager();
        // Holds back the component's callbacks until EndBuild, so the flags and the cue are filled
        // in before enabling takes effect.
        Engine::BeginBuild();
        GameObject* go = GameObject::Create("Horn");
        go->transform()->SetPosition({5.0f, 0.0f, 0.0f});
        auto* cue = go->AddComponent<core::AudioCue>();
        cue->m_PlayOnStart = c.playOnStart;
        cue->m_PlayOnEnable = c.playOnEnable;
        cue->m_Cue.m_AudioCue = beep;
        cue->m_Cue.m_AudioCueEventChannel = sfxChannel;
        cue->m_Cue.m_AudioConfiguration = sfxConfig;
        Engine::EndBuild();
        Frame(kStep);
        if (c.toggle) {
            // Disabling returns a sounding emitter at once, and it cancels a start that is still
            // waiting. Enabling again repeats play on enable but not play on start, so the second
            // case stays silent throughout.
            cue->SetEnabled(false);
            EXPECT_EQ(pool->IdleCount(), 5u);
            cue->SetEnabled(true);
        }
        // Together with the first frame of 0.125 s this reaches 0.5 s.
        Seconds(0.375);
        EXPECT_EQ(cue->m_Cue.IsPlaying(), c.soundsAt05);
        Seconds(1.0);
        EXPECT_EQ(cue->m_Cue.IsPlaying(), c.soundsAt15);
        // Cues that have finished by now hold no emitter, so the position is checked just for the
        // one still sounding.
        if (SoundEmitter* emitter = cue->m_Cue.Emitter().Get()) {
            EXPECT_EQ(emitter->transform()->position(), (Vector3{5.0f, 0.0f, 0.0f}));
        }
        // Tears the scene down so that the next case builds its manager with a full pool.
        Restart();
    }
}
