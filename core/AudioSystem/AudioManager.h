#pragma once

#include <cstdint>
#include <string_view>

#include "core/AudioSystem/SoundEmitter.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioMixer;
}

namespace core {

class AudioConfigurationSO;
class AudioCueEventChannelSO;
class AudioCueSO;
class FloatEventChannelSO;
class SoundEmitterPoolSO;
struct AudioCueEmitterRequest;
struct AudioCuePlayRequest;

// The audio service: answers cue requests with pooled emitters, cross-fades music, drives the mixer's
// three volumes from preferences and channels, and mutes while the application is out of focus.
class AudioManager : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override { OnAppFocus(hasFocus); }

    // A sound effect on a pooled emitter; none (with an error) when the pool gives none.
    SoundEmitterHandle PlayAudioCue(AudioCueSO* cue, AudioConfigurationSO* configuration,
                                    engine::Vector3 position);
    // Stops the play at once and returns its emitter; a play that is over is left alone.
    bool StopAudioCue(const SoundEmitterHandle& emitter);
    // Lets the play end after its current pass, then returns its emitter.
    bool FinishAudioCue(const SoundEmitterHandle& emitter);
    // Cross-fades to the track unless it already plays. Music requesters hold no emitter: always none.
    SoundEmitterHandle PlayMusicTrack(AudioCueSO* cue, AudioConfigurationSO* configuration,
                                      engine::Vector3 position);
    // Stops the current track; false when none plays.
    bool StopMusic(const SoundEmitterHandle& emitter);

    void ChangeMasterVolume(float volume);
    void ChangeMusicVolume(float volume);
    void ChangeSFXVolume(float volume);
    // Sets an exposed mixer parameter from a normalised volume.
    void SetGroupVolume(std::string_view parameterName, float normalizedVolume);
    // The normalised volume of an exposed mixer parameter; 0 (with an error) when it is missing.
    float GetGroupVolume(std::string_view parameterName) const;
    // Linear in decibels: 1 is 0 dB, 0 is -80 dB.
    static float NormalizedToMixerValue(float normalizedValue) { return (normalizedValue - 1.0f) * 80.0f; }
    static float MixerValueToNormalized(float mixerValue) { return mixerValue / 80.0f + 1.0f; }
    float MusicVolume() const { return m_MusicVolume; }
    void ReturnToPool(SoundEmitter* emitter);
    void OnAppFocus(bool hasFocus);

    // ---- Editor wiring --------------------------------------------------------------------------------
    SoundEmitterPoolSO* m_Pool = nullptr;                       // emitter pool
    int32_t m_InitialSize = 5;                                  // emitters created up front
    AudioCueEventChannelSO* m_SFXEventChannel = nullptr;        // sound-effect requests
    AudioCueEventChannelSO* m_MusicEventChannel = nullptr;      // music requests
    FloatEventChannelSO* m_SFXVolumeEventChannel = nullptr;     // new effects volume
    FloatEventChannelSO* m_MusicVolumeEventChannel = nullptr;   // new music volume
    FloatEventChannelSO* m_MasterVolumeEventChannel = nullptr;  // new master volume
    engine::AudioMixer* m_AudioMixer = nullptr;     // exposes "MasterVolume", "MusicVolume", "SFXVolume"
    engine::Event<AudioManager*> OnInitialization;  // raised on every enable

private:
    void Subscribe();
    void Unsubscribe();
    // Hands the emitter back once its play is over; a second registration is not added.
    void ReturnWhenFinished(SoundEmitter& emitter);
    void OnPlaySFX(AudioCuePlayRequest& request);
    void OnStopSFX(AudioCueEmitterRequest& request);
    void OnFinishSFX(AudioCueEmitterRequest& request);
    void OnPlayMusic(AudioCuePlayRequest& request);
    void OnStopMusic(AudioCueEmitterRequest& request);

    float m_MasterVolume = 1.0f;                    // normalised master volume
    float m_MusicVolume = 1.0f;                     // normalised music volume
    float m_SFXVolume = 1.0f;                       // normalised effects volume
    engine::Ref<SoundEmitter> m_MusicSoundEmitter;  // emitter of the current track
    float m_LastMasterVolume = 0.0f;                // master volume when focus was lost
    engine::Tween m_FadeOnTween;                    // master fade-in after focus returns
};

}  // namespace core
