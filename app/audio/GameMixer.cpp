/*
 * Looks the mixer up by name and builds it only when the asset database has none, so later calls
 * reach the same groups and volumes.
 */
#include "app/audio/GameMixer.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/AssetDatabase.h"
#include "race/VehicleEffects/EngineSoundEffect.h"

namespace app {

engine::AudioMixer& GameMixer::Get() {
    if (auto* mixer = engine::AssetDatabase::Find<engine::AudioMixer>(kName)) return *mixer;
    auto* mixer = engine::AssetDatabase::Create<engine::AudioMixer>(kName);
    engine::AudioMixerGroup* music = mixer->AddGroup("Master/Music");
    engine::AudioMixerGroup* sfx = mixer->AddGroup("Master/SFX");
    // The engine groups take their paths from the sound effect's own constants, which keeps one
    // spelling.
    mixer->AddGroup(race::EngineSoundEffect::kPlayerGroup);
    mixer->AddGroup(race::EngineSoundEffect::kAiGroup);
    mixer->ExposeParameter("MasterVolume", mixer->master());
    mixer->ExposeParameter("MusicVolume", music);
    mixer->ExposeParameter("SFXVolume", sfx);
    return *mixer;
}

}  // namespace app
