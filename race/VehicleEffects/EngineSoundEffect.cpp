/*
 * Maps engine RPM to the volume and pitch of four looping sources. SetEngineRPM stores a clamped
 * value, and Update turns it into a share of maxRPMLimit and passes that to each layer in turn.
 * The four on flags remember which layers were started, so they must be cleared whenever the
 * sources are stopped from outside UpdateLayer.
 */
#include "race/VehicleEffects/EngineSoundEffect.h"

#include <algorithm>
#include <vector>

namespace race {

void EngineSoundEffect::SetEngineRPM(float rpm) {
    float value = std::max(rpm, minIdleRMP);
    // With a limit of 7000 the RPM stays within 800 to 6300, so x never passes 0.9. The cap comes
    // last and wins if it lies below the idle RPM; without soundData only the lower bound holds.
    if (const EngineSoundData* data = soundData.Get()) value = std::min(value, 0.9f * data->maxRPMLimit);
    engineCurrentRPM = value;
}

template <class A>
void EngineSoundEffect::ForEachSource(const A& action) {
    for (const engine::Ref<engine::AudioSource>* source :
         {&idleAudioSource, &lowAudioSource, &mediumAudioSource, &highAudioSource}) {
        if (engine::AudioSource* s = source->Get()) action(*s);
    }
}

void EngineSoundEffect::SetAsPlayer(bool isPlayer) {
    engine::AudioMixerGroup* group = nullptr;
    if (const engine::AudioMixer* mixer = audioMixer.Get()) {
        // The player's path is also the beginning of the AI path; the first group found is used.
        // With no mixer or no match, the sources are given a null group.
        const std::vector<engine::AudioMixerGroup*> groups =
            mixer->FindMatchingGroups(isPlayer ? kPlayerGroup : kAiGroup);
        if (!groups.empty()) group = groups.front();
    }
    const float blend = isPlayer ? 0.0f : 1.0f;
    ForEachSource([group, blend](engine::AudioSource& source) {
        source.SetOutputAudioMixerGroup(group);
        source.SetSpatialBlend(blend);
    });
}

void EngineSoundEffect::PlayStartRace() {
    isEnabled = true;
    engine::AudioSource* low = lowAudioSource.Get();
    if (!low) return;
    // This volume holds until the low layer starts in UpdateLayer, which then writes its own.
    low->SetVolume(0.4f);
    low->PlayOneShot(startAudioClip.Get());
}

void EngineSoundEffect::SetEnabled(bool on) {
    if (on == isEnabled) return;
    isEnabled = on;
    if (on) return;
    // With the flags cleared, Update starts each audible layer from scratch after the sound is
    // enabled again.
    idleOn = lowOn = mediumOn = highOn = false;
    ForEachSource([](engine::AudioSource& source) {
        if (source.isPlaying()) source.Stop();
    });
}

void EngineSoundEffect::SetTeleportDirty() {
    ForEachSource([](engine::AudioSource& source) { source.SetDopplerLevel(0.0f); });
}

void EngineSoundEffect::Update() {
    const EngineSoundData* data = soundData.Get();
    if (!isEnabled || !data) return;
    // A limit of zero or less gives x = 0 instead of a division by zero.
    const float x = data->maxRPMLimit > 0.0f ? engineCurrentRPM / data->maxRPMLimit : 0.0f;
    clipsValue = x;
    UpdateLayer(idleAudioSource.Get(), idleOn, data->idleClip.Get(), data->idleVolCurve, data->idlePitchCurve,
                x);
    UpdateLayer(lowAudioSource.Get(), lowOn, data->lowOnClip.Get(), data->lowVolCurve, data->lowPitchCurve,
                x);
    UpdateLayer(mediumAudioSource.Get(), mediumOn, data->medOnClip.Get(), data->medVolCurve,
                data->medPitchCurve, x);
    UpdateLayer(highAudioSource.Get(), highOn, data->highOnClip.Get(), data->highVolCurve,
                data->highPitchCurve, x);
}

void EngineSoundEffect::UpdateLayer(engine::AudioSource* source, bool& on, engine::AudioClip* clip,
                                    const engine::AnimationCurve& volume, const engine::AnimationCurve& pitch,
                                    float x) {
    if (!source) return;
    // Relies on Update having checked soundData.
    const EngineSoundData& data = *soundData.Get();
    const float layerVolume = volume.Evaluate(x) * data.masterVolume;
    const float layerPitch = pitch.Evaluate(x) * data.pitchMultiplier;
    if (!on) {
        // At the default threshold of 0.01, a curve value of 0.3 with master volume 1 starts the
        // layer, while exactly 0.01 does not. The source is fully set up before Play, so it starts
        // at the right volume and pitch.
        if (!(layerVolume > data.optimisationLevel)) return;
        on = true;
        source->SetRolloffMode(data.audioRolloffMode);
        source->SetDopplerLevel(data.dopplerLevel);
        source->SetVolume(layerVolume);
        source->SetPitch(layerPitch);
        source->SetMinDistance(data.minDistance);
        source->SetMaxDistance(data.maxDistance);
        source->SetLoop(true);
        source->SetClip(clip);
        source->Play();
    }
    source->SetVolume(layerVolume);
    source->SetPitch(layerPitch);
    // Compares the volume read back from the source. A layer exactly at the threshold keeps
    // playing.
    if (source->volume() < data.optimisationLevel) {
        source->Stop();
        on = false;
    }
}

}  // namespace race
