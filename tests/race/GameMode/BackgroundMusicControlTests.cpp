/*
 * Drives the background music control against the rig's audio manager and reads back the volume
 * and the playing sources. Initialization gives the control its manager; the static StartRace and
 * RaceCompleted then move the volume between 0.9 and 1.0 over time, so tests advance the clock
 * before reading it. The track comes from the mode registry.
 */
#include <gtest/gtest.h>

#include "core/AudioSystem/AudioRig.h"
#include "race/GameMode/BackgroundMusicControl.h"
#include "race/support/ModeRig.h"

using race::BackgroundMusicControl;
using race::GamePlayMode;

namespace {

// The audio service with a mode registry whose Normal mode plays track A and NitroBoost track B.
class BackgroundMusicControlTest : public AudioRig {
protected:
    void SetUp() override {
        AudioRig::SetUp();
        registry = MakeRegistry();
        // Entries are filled by index, so this relies on MakeRegistry listing Normal first and
        // NitroBoost second.
        registry->inGameMode[0].backgroundMusic = Music(trackA);
        registry->inGameMode[1].backgroundMusic = Music(trackB);
        music = engine::AssetDatabase::Create<BackgroundMusicControl>("BackgroundMusicControl");
        music->gameMode = registry;
    }

    core::AudioCueProperties Music(core::AudioCueSO* cue) const {
        core::AudioCueProperties properties;
        properties.m_AudioCue = cue;
        properties.m_AudioCueEventChannel = musicChannel;
        properties.m_AudioConfiguration = musicConfig;
        return properties;
    }

    race::GamePlayModeManagerSO* registry = nullptr;
    BackgroundMusicControl* music = nullptr;
};

TEST_F(BackgroundMusicControlTest, InitialisationLowersTheMusicAndPlaysTheDefaultModesTrack) {
    BuildManager();
    BackgroundMusicControl::StartRace();  // nothing before the service is known
    Seconds(2.0);
    EXPECT_FLOAT_EQ(manager->MusicVolume(), 1.0f);

    music->Initialization(manager);
    // No time passes after Initialization, so the lower volume must be set at once and not ramped.
    EXPECT_FLOAT_EQ(manager->MusicVolume(), 0.9f);
    EXPECT_NE(SourceOf(trackA), nullptr);
}

TEST_F(BackgroundMusicControlTest, RacesRaiseTheMusicToFullAndTheFinishLowersItBack) {
    BuildManager();
    music->Initialization(manager);
    BackgroundMusicControl::StartRace();
    // Half of the 1.5 seconds shows a value strictly between the two ends, which rules out a jump.
    Seconds(0.75);
    EXPECT_GT(manager->MusicVolume(), 0.9f);
    EXPECT_LT(manager->MusicVolume(), 1.0f);
    Seconds(0.75);
    EXPECT_FLOAT_EQ(manager->MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(Decibels("MusicVolume"), 0.0f);

    BackgroundMusicControl::RaceCompleted();
    Seconds(1.5);
    EXPECT_FLOAT_EQ(manager->MusicVolume(), 0.9f);
    // The decibel scale is not the usual 20 * log10, which would give about -0.9 for a volume of
    // 0.9.
    EXPECT_NEAR(Decibels("MusicVolume"), -8.0f, 1e-4f);
}

TEST_F(BackgroundMusicControlTest, MusicSwitchedOffIsNeverRaised) {
    // Stored before the manager is built. The zero must also survive Initialization, which
    // otherwise sets 0.9.
    platform::PlayerPrefs::SetFloat("MusicVolume", 0.0f);
    BuildManager();
    music->Initialization(manager);
    BackgroundMusicControl::StartRace();
    Seconds(2.0);
    BackgroundMusicControl::RaceCompleted();
    Seconds(2.0);
    EXPECT_EQ(manager->MusicVolume(), 0.0f);
}

TEST_F(BackgroundMusicControlTest, NextPlaysTheCurrentModesTrack) {
    BuildManager();
    music->Initialization(manager);
    registry->ChangeToMode(GamePlayMode::NitroBoost);
    music->Next();
    Seconds(1.0);
    EXPECT_NE(SourceOf(trackB), nullptr);
}

}  // namespace
