/*
 * Builds a small audio service out of engine objects so that tests can play cues through channels
 * and inspect the sources that result. SetUp creates the assets: mixer groups, emitter factory and
 * pool, channels, configurations and cues. BuildManager then hands the pool, channels and mixer to
 * a new AudioManager, and is a separate step so that a test can set preferences first. After that,
 * PlaySFX and PlayMusic raise play events on the channels, Seconds advances frames, and SourceOf
 * and Decibels read back what the engine is doing. The rig stores plain pointers to the objects it
 * creates and deletes none of them itself.
 */
#pragma once

#include <string_view>

#include "core/AudioSystem/AudioConfigurationSO.h"
#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "core/AudioSystem/AudioCueSingleSO.h"
#include "core/AudioSystem/AudioManager.h"
#include "core/AudioSystem/SoundEmitter.h"
#include "core/AudioSystem/SoundEmitterPoolSO.h"
#include "core/EventChannels/Channels.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

// The audio service as the manager scene wires it: a mixer with the three exposed volumes, the emitter
// pool and factory, the cue and volume channels, and configurations routed to the music and effect groups.
class AudioRig : public EngineFixture {
protected:
    static constexpr double kStep = 0.125;  // frame length, exact in binary

    void SetUp() override {
        // The engine fixture has to come up first, because all that follows creates assets.
        EngineFixture::SetUp();
        using engine::AssetDatabase;
        mixer = AssetDatabase::Create<engine::AudioMixer>("Mixer");
        engine::AudioMixerGroup* music = mixer->AddGroup("Master/Music");
        engine::AudioMixerGroup* sfx = mixer->AddGroup("Master/SFX");
        // The parameter names are the strings that Decibels takes. The master volume is bound to
        // the mixer's root group, the other two to the groups added above.
        mixer->ExposeParameter("MasterVolume", mixer->master());
        mixer->ExposeParameter("MusicVolume", music);
        mixer->ExposeParameter("SFXVolume", sfx);

        factory = AssetDatabase::Create<core::SoundEmitterFactorySO>("SoundEmitterFactory");
        // The lambda builds each emitter object. The AudioSource goes on first, so it is already
        // present when the SoundEmitter is added.
        factory->m_SoundEmitterPrefab = engine::Prefab{"SoundEmitter", [](engine::GameObject& go) {
                                                           go.AddComponent<engine::AudioSource>();
                                                           go.AddComponent<core::SoundEmitter>();
                                                       }};
        pool = AssetDatabase::Create<core::SoundEmitterPoolSO>("SoundEmitterPool");
        pool->SetFactory(factory);

        sfxChannel = AssetDatabase::Create<core::AudioCueEventChannelSO>("SFXChannel");
        musicChannel = AssetDatabase::Create<core::AudioCueEventChannelSO>("MusicChannel");
        masterVolumeChannel = AssetDatabase::Create<core::FloatEventChannelSO>("MasterVolumeChannel");
        musicVolumeChannel = AssetDatabase::Create<core::FloatEventChannelSO>("MusicVolumeChannel");
        sfxVolumeChannel = AssetDatabase::Create<core::FloatEventChannelSO>("SFXVolumeChannel");

        sfxConfig = AssetDatabase::Create<core::AudioConfigurationSO>("SFXConfig");
        sfxConfig->SetOutputAudioMixerGroup(sfx);
        sfxConfig->SetVolume(0.5f);
        musicConfig = AssetDatabase::Create<core::AudioConfigurationSO>("MusicConfig");
        musicConfig->SetOutputAudioMixerGroup(music);
        musicConfig->SetVolume(0.8f);

        // Every cue gets a clip of its own, which lets SourceOf tell them apart. In frames of
        // kStep the beep lasts 1 / 0.125 = 8 frames, trackA 32 and trackB 24.
        beep = Cue("Beep", engine::AudioClip::CreateTone("BeepClip", 880.0f, 1.0f, 8000), false);
        hum = Cue("Hum", engine::AudioClip::CreateTone("HumClip", 110.0f, 1.0f, 8000), true);
        trackA = Cue("TrackA", engine::AudioClip::CreateTone("TrackAClip", 220.0f, 4.0f, 8000), true);
        trackB = Cue("TrackB", engine::AudioClip::CreateTone("TrackBClip", 330.0f, 3.0f, 8000), true);
    }

    // Creates the service; its creation reads the preferences set so far.
    core::AudioManager* BuildManager() {
        // All references are assigned between BeginBuild and EndBuild, so the manager is fully
        // wired when the build ends. A field set later would miss that point.
        engine::Engine::BeginBuild();
        manager = engine::GameObject::Create("AudioManager")->AddComponent<core::AudioManager>();
        manager->m_Pool = pool;
        manager->m_SFXEventChannel = sfxChannel;
        manager->m_MusicEventChannel = musicChannel;
        manager->m_SFXVolumeEventChannel = sfxVolumeChannel;
        manager->m_MusicVolumeEventChannel = musicVolumeChannel;
        manager->m_MasterVolumeEventChannel = masterVolumeChannel;
        manager->m_AudioMixer = mixer;
        engine::Engine::EndBuild();
        return manager;
    }

    static core::AudioCueSingleSO* Cue(const std::string& name, engine::AudioClip* clip, bool looping) {
        auto* cue = engine::AssetDatabase::Create<core::AudioCueSingleSO>(name);
        cue->m_AudioClip = clip;
        cue->looping = looping;
        return cue;
    }

    // Without a config the effect plays with sfxConfig, at volume 0.5. The returned handle is what
    // FinishTwice takes.
    core::SoundEmitterHandle PlaySFX(core::AudioCueSO* cue, core::AudioConfigurationSO* config = nullptr) {
        return sfxChannel->RaisePlayEvent(cue, config ? config : sfxConfig, {});
    }
    void PlayMusic(core::AudioCueSO* cue) { musicChannel->RaisePlayEvent(cue, musicConfig, {}); }

    // A playing source of the cue's clip, or none.
    static engine::AudioSource* SourceOf(core::AudioCueSO* cue) {
        // The match is by clip pointer and the first hit wins, so two playing sources of one clip
        // can't be told apart here. The cue must not be null.
        for (engine::AudioSource* source : engine::AudioSystem::sources())
            if (source->isPlaying() && source->clip() == cue->GetClip()) return source;
        return nullptr;
    }

    float Decibels(std::string_view parameter) const {
        // The result of GetFloat is ignored, so a parameter it doesn't fill in shows up as 999,
        // which no expected volume should equal.
        float decibels = 999.0f;
        mixer->GetFloat(parameter, decibels);
        return decibels;
    }

    // A fresh rig for the next case of a table.
    void Restart() {
        // SetUp makes new assets but leaves manager alone, so call BuildManager again before using
        // it. Pointers a test took before the restart belong to the old rig.
        TearDown();
        SetUp();
    }
    // Finishing the same handle a second time is expected to succeed as well.
    void FinishTwice(const core::SoundEmitterHandle& handle) {
        EXPECT_TRUE(sfxChannel->RaiseFinishEvent(handle));
        EXPECT_TRUE(sfxChannel->RaiseFinishEvent(handle));
    }

    // Rounds to the nearest whole frame: 1.0 gives 8.5, cut to 8 frames, while 0.3 gives 2.9, cut
    // to 2 frames or 0.25 s. Use multiples of 0.125 for exact times.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5), kStep); }

    engine::AudioMixer* mixer = nullptr;
    core::SoundEmitterFactorySO* factory = nullptr;
    core::SoundEmitterPoolSO* pool = nullptr;
    core::AudioCueEventChannelSO* sfxChannel = nullptr;
    core::AudioCueEventChannelSO* musicChannel = nullptr;
    core::FloatEventChannelSO* masterVolumeChannel = nullptr;
    core::FloatEventChannelSO* musicVolumeChannel = nullptr;
    core::FloatEventChannelSO* sfxVolumeChannel = nullptr;
    core::AudioConfigurationSO* sfxConfig = nullptr;
    core::AudioConfigurationSO* musicConfig = nullptr;
    core::AudioCueSingleSO* beep = nullptr;    // 1 s effect
    core::AudioCueSingleSO* hum = nullptr;     // 1 s looping effect
    core::AudioCueSingleSO* trackA = nullptr;  // 4 s track
    core::AudioCueSingleSO* trackB = nullptr;  // 3 s track
    // Null until BuildManager has run.
    core::AudioManager* manager = nullptr;
};
