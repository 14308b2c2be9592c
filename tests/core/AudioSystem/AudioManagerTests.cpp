/*
 * Checks the answering side of the audio system: mixer volumes, pooled emitters, music fades,
 * muting without focus, and event subscriptions. Requests go through the channels or straight to
 * the manager, which takes an emitter from its pool of five and returns it when the sound ends.
 * AudioRig holds the shared assets, and whatever the manager reads on creation must be in place
 * before BuildManager. Time advances in steps of 0.125 s, so many tests look one step before an
 * event and again right after it.
 */
#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/core/AudioSystem/AudioRig.h"

using namespace engine;
using core::AudioManager;
using core::SoundEmitter;

namespace {
// The pool logs this when an emitter is handed back a second time.
constexpr const char* kRefused = "Pool SoundEmitterPool refused a member that is already idle.";
}

// ---- Volumes --------------------------------------------------------------------------------------------

TEST(AudioVolumeMapping, IsLinearInDecibels) {
    struct Case {
        float normalized;
        float decibels;
    };
    // The range from 0 to 1 is spread evenly over 80 decibels: (0.25 - 1) * 80 = -60, and back
    // again 1 - 60 / 80 = 0.25.
    for (const Case& c : {Case{1.0f, 0.0f}, Case{0.5f, -40.0f}, Case{0.25f, -60.0f}, Case{0.0f, -80.0f}}) {
        EXPECT_FLOAT_EQ(AudioManager::NormalizedToMixerValue(c.normalized), c.decibels) << c.normalized;
        EXPECT_FLOAT_EQ(AudioManager::MixerValueToNormalized(c.decibels), c.normalized) << c.decibels;
    }
}

TEST_F(AudioRig, EachVolumeChannelDrivesItsMixerParameter) {
    BuildManager();
    struct Case {
        core::FloatEventChannelSO* channel;
        const char* parameter;
    };
    for (const Case& c : {Case{masterVolumeChannel, "MasterVolume"}, Case{musicVolumeChannel, "MusicVolume"},
                          Case{sfxVolumeChannel, "SFXVolume"}}) {
        c.channel->RaiseEvent(0.25f);
        EXPECT_FLOAT_EQ(Decibels(c.parameter), -60.0f) << c.parameter;
        EXPECT_FLOAT_EQ(manager->GetGroupVolume(c.parameter), 0.25f) << c.parameter;
    }
    EXPECT_FLOAT_EQ(manager->MusicVolume(), 0.25f);
    // A volume raised on a channel changes the mixer only; the manager does not save it.
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("MusicVolume"));
}

TEST_F(AudioRig, SavedVolumesApplyFromCreation) {
    // Saved before BuildManager because the manager reads the values as it is created. The master
    // has no entry and so stays at full volume, 0 dB.
    platform::PlayerPrefs::SetFloat("MusicVolume", 0.0f);
    platform::PlayerPrefs::SetFloat("SFXVolume", 0.5f);
    BuildManager();
    EXPECT_FLOAT_EQ(Decibels("MasterVolume"), 0.0f);
    EXPECT_FLOAT_EQ(Decibels("MusicVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Decibels("SFXVolume"), -40.0f);
    EXPECT_FLOAT_EQ(manager->MusicVolume(), 0.0f);
    // The pool is filled on creation, and its root hangs below the manager in the scene.
    EXPECT_EQ(pool->IdleCount(), 5u);
    EXPECT_EQ(pool->PoolRoot()->parent(), manager->transform());
}

TEST_F(AudioRig, MissingMixerParameterIsLoggedAndReadsZero) {
    // Replaces the rig's mixer with one that has no parameters. Creation then logs one error for
    // each of the three volumes, and a later read answers 0.
    mixer = AssetDatabase::Create<AudioMixer>("BareMixer");
    ScopedLogCapture log;
    BuildManager();
    EXPECT_EQ(log->Count(LogType::Error), 3u);
    EXPECT_TRUE(log->Contains(LogType::Error, "The AudioMixer parameter was not found"));
    EXPECT_FLOAT_EQ(manager->GetGroupVolume("SFXVolume"), 0.0f);
}

// ---- Effects and the emitter pool -----------------------------------------------------------------------

TEST_F(AudioRig, EffectReturnsItsEmitterAfterItsLengthInScaledTime) {
    BuildManager();
    // At half speed the one-second beep takes two seconds of frame time: still out at 1.875 s,
    // back one step later.
    Time::SetTimeScale(0.5f);
    core::SoundEmitterHandle handle = PlaySFX(beep);
    ASSERT_NE(handle.Get(), nullptr);
    EXPECT_EQ(pool->IdleCount(), 4u);
    Seconds(1.875);
    EXPECT_EQ(pool->IdleCount(), 4u);
    Seconds(kStep);
    EXPECT_EQ(pool->IdleCount(), 5u);
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(AudioRig, NoEmitterFromThePoolAnswersNone) {
    // Must come before BuildManager, which would otherwise fill the pool with emitters made by the
    // factory.
    pool->SetFactory(nullptr);
    ScopedLogCapture log;
    BuildManager();
    EXPECT_EQ(PlaySFX(beep).Get(), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "Sound Emitter is null"));
}

// Every way a play can end hands its emitter back exactly once.
TEST_F(AudioRig, EmitterIsReturnedOncePerPlay) {
    struct Case {
        const char* name;
        bool looping;
        std::function<void(core::SoundEmitterHandle)> end;
        double returnedAfter;  // seconds from the end request until the emitter is idle
    };
    // A finished effect plays out its second, and a finished loop plays to the end of its pass,
    // also one second. A stop returns the emitter at once, and requests that follow with the same
    // handle must not return it again.
    const std::vector<Case> cases = {
        {"effect finished twice", false, [this](auto h) { FinishTwice(h); }, 1.0},
        {"effect stopped, then stopped and finished again", false,
         [this](auto h) {
             EXPECT_TRUE(sfxChannel->RaiseStopEvent(h));
             FinishTwice(h);
         },
         0.0},
        {"looping effect stopped", true, [this](auto h) { EXPECT_TRUE(sfxChannel->RaiseStopEvent(h)); }, 0.0},
        {"looping effect finished twice", true, [this](auto h) { FinishTwice(h); }, 1.0},
    };
    // One manager serves all the cases, so each must leave five idle emitters for the next.
    BuildManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture log;
        core::SoundEmitterHandle handle = PlaySFX(c.looping ? hum : beep);
        c.end(handle);
        // For 1.0 this runs 0.875 s and expects the emitter to be still out; the step below
        // completes the second. A value of 0.0 leaves no earlier moment to look at.
        if (c.returnedAfter > 0.0) {
            Seconds(c.returnedAfter - kStep);
            EXPECT_EQ(pool->IdleCount(), 4u);
        }
        Seconds(kStep);
        EXPECT_EQ(pool->IdleCount(), 5u);
        // Runs on well past the end, so that a late second return would show up.
        Seconds(2.0);
        EXPECT_EQ(pool->IdleCount(), 5u);
        EXPECT_FALSE(log->Contains(LogType::Warning, kRefused));
        // An emitter stored twice in the pool could be given out to two requests, so two in a row
        // must differ.
        SoundEmitter* first = pool->Request();
        SoundEmitter* second = pool->Request();
        EXPECT_NE(first, second);
        pool->Return(second);
        pool->Return(first);
    }
}

TEST_F(AudioRig, FinishedLoopPlaysToTheEndOfItsPass) {
    BuildManager();
    core::SoundEmitterHandle handle = PlaySFX(hum);
    // Each pass of the hum lasts one second, so 1.25 s lies in the second pass. It still plays at
    // 1.875 s and ends at 2.0 s.
    Seconds(1.25);
    ASSERT_TRUE(manager->FinishAudioCue(handle));
    Seconds(0.625);
    EXPECT_TRUE(handle.Get() && handle.Get()->IsPlaying());
    EXPECT_EQ(pool->IdleCount(), 4u);
    Seconds(kStep);
    EXPECT_EQ(pool->IdleCount(), 5u);
}

TEST_F(AudioRig, NewConfigurationValuesReachAReusedEmitter) {
    BuildManager();
    core::SoundEmitterHandle first = PlaySFX(beep);
    AudioSource* source = first.Get()->Source();
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    // Puts the emitter back so that the next request receives the same one; the assertions on
    // Source rely on this.
    manager->StopAudioCue(first);

    // The same unchanged configuration is not written again.
    source->SetVolume(0.2f);
    core::SoundEmitterHandle second = PlaySFX(beep);
    ASSERT_EQ(second.Get()->Source(), source);
    EXPECT_FLOAT_EQ(source->volume(), 0.2f);
    manager->StopAudioCue(second);

    // Changing a value must get the configuration written to the emitter once more, although it is
    // still the same object.
    sfxConfig->SetVolume(0.9f);
    core::SoundEmitterHandle third = PlaySFX(beep);
    ASSERT_EQ(third.Get()->Source(), source);
    EXPECT_FLOAT_EQ(source->volume(), 0.9f);
}

// ---- Music ----------------------------------------------------------------------------------------------

TEST_F(AudioRig, MusicCrossFadesFromTheOldTracksPosition) {
    struct Case {
        double switchAt;  // seconds of track A before B is asked for
        float bStartsAt;  // B's playback time when it starts
    };
    // Asked for at 1.5 s, B takes over the position of A; asked for at 3.5 s, it starts from the
    // beginning.
    for (const Case& c : {Case{1.5, 1.5f}, Case{3.5, 0.0f}}) {
        SCOPED_TRACE(c.switchAt);
        BuildManager();
        PlayMusic(trackA);
        AudioSource* a = SourceOf(trackA);
        ASSERT_NE(a, nullptr);
        // Music begins silent and reaches its configured 0.8 within a second.
        EXPECT_FLOAT_EQ(a->volume(), 0.0f);
        EXPECT_TRUE(a->loop());
        Seconds(1.0);
        EXPECT_FLOAT_EQ(a->volume(), 0.8f);
        // One second of A has already passed, so only the rest is waited for.
        Seconds(c.switchAt - 1.0);

        PlayMusic(trackB);
        AudioSource* b = SourceOf(trackB);
        ASSERT_NE(b, nullptr);
        EXPECT_FLOAT_EQ(b->time(), c.bStartsAt);
        EXPECT_FLOAT_EQ(b->volume(), 0.0f);
        Seconds(1.0);
        EXPECT_FLOAT_EQ(b->volume(), 0.8f);
        // The fade-out lasts longer than the fade-in: after one second A is still audible and both
        // tracks hold an emitter, 5 - 2 = 3. After two seconds A has been returned and switched
        // off.
        EXPECT_GT(a->volume(), 0.0f);
        EXPECT_LT(a->volume(), 0.8f);
        EXPECT_EQ(pool->IdleCount(), 3u);
        Seconds(1.0);
        EXPECT_EQ(pool->IdleCount(), 4u);
        EXPECT_FALSE(a->gameObject()->activeSelf());

        // The same track again changes nothing.
        const float time = b->time();
        PlayMusic(trackB);
        EXPECT_EQ(SourceOf(trackB), b);
        EXPECT_FLOAT_EQ(b->time(), time);
        EXPECT_EQ(pool->IdleCount(), 4u);
        Restart();
    }
}

TEST_F(AudioRig, StoppedMusicForgetsItsEmitter) {
    BuildManager();
    PlayMusic(trackA);
    // Music is stopped with an empty handle, because the manager itself remembers which emitter
    // plays it. With no music left, the second stop answers false.
    EXPECT_TRUE(musicChannel->RaiseStopEvent({}));
    EXPECT_EQ(pool->IdleCount(), 5u);
    EXPECT_FALSE(musicChannel->RaiseStopEvent({}));

    // The effect gets the emitter the music used; stopping music must not reach it.
    core::SoundEmitterHandle effect = PlaySFX(beep);
    EXPECT_FALSE(musicChannel->RaiseStopEvent({}));
    EXPECT_TRUE(effect.Get()->IsPlaying());
    // New music fades out the old track. A remembered emitter that is no longer music would here
    // silence the effect.
    PlayMusic(beep);
    EXPECT_TRUE(effect.Get()->IsPlaying());
    EXPECT_EQ(pool->IdleCount(), 3u);
}

TEST_F(AudioRig, AReusedEmitterStartsAtItsOwnVolumeAfterAFade) {
    BuildManager();
    PlayMusic(trackA);
    Seconds(0.5);
    AudioSource* fadingIn = SourceOf(trackA);
    // Stopped halfway through its fade-in, with the fade still due to change the volume for
    // another half second.
    manager->StopMusic({});
    core::SoundEmitterHandle effect = PlaySFX(beep);
    ASSERT_EQ(effect.Get()->Source(), fadingIn);
    // Waits past the point where the old fade would have ended. Had it run on, the effect would
    // not be at its own 0.5.
    Seconds(0.75);
    EXPECT_FLOAT_EQ(fadingIn->volume(), 0.5f);
    manager->StopAudioCue(effect);

    // A faded-out track leaves its emitter silent; its configuration must be written again.
    PlayMusic(trackA);
    Seconds(1.0);
    AudioSource* a = SourceOf(trackA);
    PlayMusic(trackB);
    Seconds(2.0);
    // This is the configuration the emitter last had. Skipping it as unchanged would leave the new
    // sound at the zero volume where the fade ended.
    core::SoundEmitterHandle reuse = PlaySFX(beep, musicConfig);
    ASSERT_EQ(reuse.Get()->Source(), a);
    EXPECT_FLOAT_EQ(a->volume(), 0.8f);
}

// ---- Focus ----------------------------------------------------------------------------------------------

TEST_F(AudioRig, SoundMutesOutOfFocusAndFadesBackInRealTime) {
    BuildManager();
    // A looping sound keeps the source busy for the whole test, so its gain can be read at any
    // point.
    core::SoundEmitterHandle hummer = PlaySFX(hum);
    Frame(kStep);
    Application::NotifyFocus(false);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_FLOAT_EQ(Decibels("MasterVolume"), -80.0f);
    Frame(kStep);
    // The fallback of -1 makes a source absent from the recording fail the test instead of passing
    // as silent.
    EXPECT_FLOAT_EQ(AudioSystem::recording()->GainOf(*hummer.Get()->Source()).value_or(-1.0f), 0.0f);

    // Game time stands still from here, so the fade back can advance only if it ignores the time
    // scale.
    Time::SetTimeScale(0.0f);
    Application::NotifyFocus(true);
    EXPECT_FALSE(AudioListener::pause());
    // After one step the master is partway up, and after three, 0.375 s, it is back at full
    // volume.
    Frame(kStep);
    EXPECT_GT(Decibels("MasterVolume"), -80.0f);
    EXPECT_LT(Decibels("MasterVolume"), 0.0f);
    Frames(2, kStep);
    EXPECT_FLOAT_EQ(Decibels("MasterVolume"), 0.0f);
    EXPECT_GT(AudioSystem::recording()->GainOf(*hummer.Get()->Source()).value_or(0.0f), 0.0f);
}

TEST_F(AudioRig, FocusLostDuringTheFadeKeepsTheFullVolume) {
    BuildManager();
    masterVolumeChannel->RaiseEvent(0.75f);
    Application::NotifyFocus(false);
    Application::NotifyFocus(true);
    Frame(kStep);
    // The master is partway through its fade at this moment. Saving that value would lose the real
    // volume, so the earlier 0.75 has to be kept for the next fade.
    Application::NotifyFocus(false);
    EXPECT_FLOAT_EQ(Decibels("MasterVolume"), -80.0f);
    Application::NotifyFocus(true);
    Frames(3, kStep);
    EXPECT_FLOAT_EQ(manager->GetGroupVolume("MasterVolume"), 0.75f);
}

TEST_F(AudioRig, FocusGainedWithNothingSavedLeavesTheMaster) {
    struct Case {
        const char* name;
        float masterBefore;  // master volume set before the focus events
        bool loseFirst;      // focus is lost before it is gained
        float decibels;      // master afterwards
    };
    // The first case gains focus without having lost it; the second loses it while the master is
    // already at zero. In neither is there a volume to bring back, so the master must stay where
    // it was.
    for (const Case& c : {Case{"first event of the application", 1.0f, false, 0.0f},
                          Case{"master was silent when focus went", 0.0f, true, -80.0f}}) {
        SCOPED_TRACE(c.name);
        BuildManager();
        manager->ChangeMasterVolume(c.masterBefore);
        if (c.loseFirst) Application::NotifyFocus(false);
        Application::NotifyFocus(true);
        // Four steps, 0.5 s, are longer than the fade, so a wrongly started one would have
        // finished.
        Frames(4, kStep);
        EXPECT_FLOAT_EQ(Decibels("MasterVolume"), c.decibels);
        Restart();
    }
}

// ---- Subscriptions --------------------------------------------------------------------------------------

TEST_F(AudioRig, EnablingAgainSubscribesOnceAndDisablingKeepsAnswering) {
    BuildManager();
    int initialized = 0;
    manager->OnInitialization.Add([&](AudioManager*) { ++initialized; });
    // A listener that throws must not stop the manager from being enabled or let the exception
    // reach the caller.
    manager->OnInitialization.Add([](AudioManager*) { throw std::runtime_error("listener failed"); });

    manager->SetEnabled(false);
    // A disabled manager stays subscribed and still plays what it is asked for.
    EXPECT_NE(PlaySFX(beep).Get(), nullptr);
    EXPECT_EQ(pool->IdleCount(), 4u);
    manager->SetEnabled(true);
    EXPECT_EQ(initialized, 1);

    // No time has passed, so the first beep is still out. A double subscription would take two
    // emitters here and leave 2 idle instead of 3.
    ASSERT_NE(PlaySFX(beep).Get(), nullptr);
    EXPECT_EQ(pool->IdleCount(), 3u);
    for (const auto* channel : {sfxChannel, musicChannel}) {
        EXPECT_EQ(channel->OnAudioCuePlayRequested.Count(), 1u);
        EXPECT_EQ(channel->OnAudioCueStopRequested.Count(), 1u);
    }
    EXPECT_EQ(sfxChannel->OnAudioCueFinishRequested.Count(), 1u);
    // The manager does not listen for finish requests on the music channel.
    EXPECT_EQ(musicChannel->OnAudioCueFinishRequested.Count(), 0u);
    for (const auto* channel : {masterVolumeChannel, musicVolumeChannel, sfxVolumeChannel})
        EXPECT_EQ(channel->OnEventRaised.Count(), 1u);

    // The channels outlive the manager, so destroying it has to remove its subscriptions;
    // otherwise they would call into a destroyed object.
    Object::DestroyImmediate(manager->gameObject());
    EXPECT_TRUE(sfxChannel->OnAudioCuePlayRequested.Empty());
    EXPECT_TRUE(musicChannel->OnAudioCueStopRequested.Empty());
    EXPECT_TRUE(sfxVolumeChannel->OnEventRaised.Empty());
}
