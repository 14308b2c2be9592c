#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "race/VehicleEffects/EngineSoundData.h"

namespace race {

// Plays a car's engine as four looping layers (idle, low, medium, high) that follow the engine RPM.
class EngineSoundEffect : public engine::Component {
public:
    static constexpr const char* kPlayerGroup = "Master/SFX/Car/Engine";
    static constexpr const char* kAiGroup = "Master/SFX/Car/Engine/EngineAI";

    float EngineRPM() const { return engineCurrentRPM; }
    // Clamped to at least minIdleRMP, then to at most 0.9 × maxRPMLimit.
    void SetEngineRPM(float rpm);
    // The player's engine is flat in the player's group; an AI engine is positional in the AI group.
    void SetAsPlayer(bool isPlayer);
    void PlayStartRace();
    void SetEnabled(bool on);
    // The next positions jump: no Doppler shift on the four sources.
    void SetTeleportDirty();

    void Update() override;

    engine::Ref<EngineSoundData> soundData;            // curves and clips
    engine::Ref<engine::AudioMixer> audioMixer;        // the game's mixer
    float engineCurrentRPM = 0.0f;                     // written by the drive each physics step
    float minIdleRMP = 800.0f;                         // lowest RPM
    engine::Ref<engine::AudioSource> idleAudioSource;  // the four layers
    engine::Ref<engine::AudioSource> lowAudioSource;
    engine::Ref<engine::AudioSource> mediumAudioSource;
    engine::Ref<engine::AudioSource> highAudioSource;
    engine::Ref<engine::AudioClip> startAudioClip;  // played once at the race start
    bool idleOn = false;                            // the layer is playing
    bool lowOn = false;
    bool mediumOn = false;
    bool highOn = false;
    float clipsValue = 0.0f;  // the last x
    bool isEnabled = false;   // the engine sounds

private:
    // One layer's step: start it once audible, follow the curves, stop it once inaudible.
    void UpdateLayer(engine::AudioSource* source, bool& on, engine::AudioClip* clip,
                     const engine::AnimationCurve& volume, const engine::AnimationCurve& pitch, float x);
    // Calls action on each of the four sources that exists.
    template <class A>
    void ForEachSource(const A& action);
};

}  // namespace race
