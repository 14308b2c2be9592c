#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip (and one-shots) on the object. Playback time runs on real time with the frame,
// held while the source or the listener is paused; a non-looping clip stops at its end.
class AudioSource : public Component {
public:
    AudioClip* clip() const { return m_Clip.Get(); }
    void SetClip(AudioClip* clip) { m_Clip = clip; }
    float volume() const { return m_Volume; }
    void SetVolume(float volume);
    float pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    bool loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool mute() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }
    bool playOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
    // 0 is the most important, 256 the least.
    int32_t priority() const { return m_Priority; }
    void SetPriority(int32_t priority);
    float spatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend);
    float dopplerLevel() const { return m_DopplerLevel; }
    void SetDopplerLevel(float level);
    float spread() const { return m_Spread; }
    void SetSpread(float degrees);
    float minDistance() const { return m_MinDistance; }
    void SetMinDistance(float distance);
    float maxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float distance);
    AudioRolloffMode rolloffMode() const { return m_RolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { m_RolloffMode = mode; }
    float reverbZoneMix() const { return m_ReverbZoneMix; }
    void SetReverbZoneMix(float mix);
    float panStereo() const { return m_PanStereo; }
    void SetPanStereo(float pan);
    bool bypassEffects() const { return m_BypassEffects; }
    void SetBypassEffects(bool bypass) { m_BypassEffects = bypass; }
    bool bypassListenerEffects() const { return m_BypassListenerEffects; }
    void SetBypassListenerEffects(bool bypass) { m_BypassListenerEffects = bypass; }
    bool bypassReverbZones() const { return m_BypassReverbZones; }
    void SetBypassReverbZones(bool bypass) { m_BypassReverbZones = bypass; }
    bool ignoreListenerVolume() const { return m_IgnoreListenerVolume; }
    void SetIgnoreListenerVolume(bool ignore) { m_IgnoreListenerVolume = ignore; }
    bool ignoreListenerPause() const { return m_IgnoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { m_IgnoreListenerPause = ignore; }
    AudioMixerGroup* outputAudioMixerGroup() const { return m_Output.Get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { m_Output = group; }

    // Playback position of the main clip in seconds.
    float time() const { return m_Time; }
    // Moves the playback position, clamped into the clip.
    void SetTime(float seconds);
    // Playing, waiting to start after a delay, or sounding a one-shot, and not paused.
    bool isPlaying() const;
    // Volume × group chain × listener volume, 0 when muted.
    float effectiveVolume() const;

    // Starts the clip: from the set time when stopped, from the start when already playing.
    void Play();
    // Starts the clip after a delay in seconds.
    void PlayDelayed(float delay);
    // Plays a clip once over whatever plays, scaled by volumeScale; the source's clip is untouched.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot; the time goes back to 0.
    void Stop();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Delayed, Playing };
    struct OneShot {
        uint64_t voiceId;     // the voice
        Ref<AudioClip> clip;  // what plays
        float time;           // seconds played
        float volumeScale;    // gain on top of the source's
    };

    bool CanPlay() const;
    void StartVoice();
    void StopVoice();
    // Moves playback on by real seconds.
    void Advance(float delta);
    void CollectVoices(std::vector<AudioVoice>& out) const;
    AudioVoice MakeVoice(uint64_t id, const AudioClip* clip, float time) const;
    bool Held() const;

    Ref<AudioClip> m_Clip;                                           // main clip
    float m_Volume = 1.0f;                                           // [0, 1]
    float m_Pitch = 1.0f;                                            // [-3, 3]
    bool m_Loop = false;                                             // wrap at the end
    bool m_Mute = false;                                             // silenced
    bool m_PlayOnAwake = true;                                       // play when enabled
    int32_t m_Priority = 128;                                        // [0, 256]
    float m_SpatialBlend = 0.0f;                                     // 0 flat .. 1 positional
    float m_DopplerLevel = 1.0f;                                     // [0, 5]
    float m_Spread = 0.0f;                                           // [0, 360] degrees
    float m_MinDistance = 1.0f;                                      // full volume inside
    float m_MaxDistance = 500.0f;                                    // roll-off stops beyond
    AudioRolloffMode m_RolloffMode = AudioRolloffMode::Logarithmic;  // distance curve
    float m_ReverbZoneMix = 1.0f;                                    // [0, 1.1]
    float m_PanStereo = 0.0f;                                        // [-1, 1]
    bool m_BypassEffects = false;                                    // skip source effects
    bool m_BypassListenerEffects = false;                            // skip listener effects
    bool m_BypassReverbZones = false;                                // skip reverb zones
    bool m_IgnoreListenerVolume = false;                             // listener volume not applied
    bool m_IgnoreListenerPause = false;                              // plays through listener pause
    Ref<AudioMixerGroup> m_Output;                                   // mixer group, none = straight out

    State m_State = State::Stopped;   // main clip state
    bool m_Paused = false;            // Pause called
    float m_Time = 0.0f;              // main clip position in seconds
    float m_Delay = 0.0f;             // seconds left before a delayed start
    uint64_t m_VoiceId = 0;           // voice of the main clip while playing
    std::vector<OneShot> m_OneShots;  // one-shots sounding
};

}  // namespace engine
