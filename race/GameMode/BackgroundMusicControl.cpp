/*
 * Sets the music volume around races and passes track changes to the mode registry. Initialization
 * stores the audio service in state that the static race calls share; before that they do nothing.
 */
#include "race/GameMode/BackgroundMusicControl.h"

#include "core/AudioSystem/AudioManager.h"
#include "engine/core/ResettableState.h"
#include "engine/tween/Tweens.h"
#include "race/GameMode/GamePlayModeManagerSO.h"

namespace race {
namespace {

constexpr float kRaceVolume = 1.0f;
constexpr float kFadeSeconds = 1.5f;

struct MusicService {
    engine::Ref<core::AudioManager> manager;  // the audio service, once initialised
};

engine::Ref<core::AudioManager>& Manager() {
    return engine::ResettableState<MusicService>().manager;
}

}  // namespace

void BackgroundMusicControl::Initialization(core::AudioManager* audio) {
    Manager() = audio;
    // The volume is set before the track starts.
    if (audio && audio->MusicVolume() > 0.0f) audio->ChangeMusicVolume(BGM_NORMAL_VALUE);
    if (gameMode) gameMode->PlayDefaultBackgroundMusic();
}

void BackgroundMusicControl::StartRace() {
    FadeMusicTo(kRaceVolume);
}

void BackgroundMusicControl::RaceCompleted() {
    FadeMusicTo(BGM_NORMAL_VALUE);
}

void BackgroundMusicControl::Next() {
    if (gameMode) gameMode->NextBackgroundMusic();
}

void BackgroundMusicControl::FadeMusicTo(float volume) {
    const engine::Ref<core::AudioManager> manager = Manager();
    if (!manager || manager->MusicVolume() == 0.0f) return;
    // Both callbacks hold a reference and check it on each call, since the service can go away
    // during the 1.5 s fade. The starting point is read from the service, not taken from a fixed
    // value.
    engine::Tweens::To<float>([manager] { return manager ? manager->MusicVolume() : 0.0f; },
                              [manager](float value) {
                                  if (manager) manager->ChangeMusicVolume(value);
                              },
                              volume, kFadeSeconds);
}

}  // namespace race
