#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/IAudioBackend.h"
#include "engine/core/DataAsset.h"

namespace engine {
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace core {

enum class PriorityLevel : int32_t { Highest = 0, High = 64, Standard = 128, Low = 194, VeryLow = 256 };

// The settings an audio source gets before it plays. Every change bumps the revision, so an emitter that
// applied an earlier state knows to apply it again.
class AudioConfigurationSO : public engine::DataAsset {
public:
    using engine::DataAsset::DataAsset;

    // Writes every setting to the source.
    void ApplyTo(engine::AudioSource& audioSource) const;
    // The asset's instance id, cached on the first call.
    int32_t InstanceID();
    // Changes made since the asset was created.
    uint64_t Revision() const { return m_Revision; }

    engine::AudioMixerGroup* OutputAudioMixerGroup() const { return m_OutputAudioMixerGroup; }
    void SetOutputAudioMixerGroup(engine::AudioMixerGroup* group) { Change(m_OutputAudioMixerGroup, group); }
    PriorityLevel Priority() const { return _priorityLevel; }
    void SetPriority(PriorityLevel level) { Change(_priorityLevel, level); }
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute) { Change(m_Mute, mute); }
    float Volume() const { return m_Volume; }
    void SetVolume(float volume) { Change(m_Volume, volume); }
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch) { Change(m_Pitch, pitch); }
    float PanStereo() const { return m_PanStereo; }
    void SetPanStereo(float pan) { Change(m_PanStereo, pan); }
    float ReverbZoneMix() const { return m_ReverbZoneMix; }
    void SetReverbZoneMix(float mix) { Change(m_ReverbZoneMix, mix); }
    float SpatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend) { Change(m_SpatialBlend, blend); }
    engine::AudioRolloffMode RolloffMode() const { return m_RolloffMode; }
    void SetRolloffMode(engine::AudioRolloffMode mode) { Change(m_RolloffMode, mode); }
    float MinDistance() const { return m_MinDistance; }
    void SetMinDistance(float distance) { Change(m_MinDistance, distance); }
    float MaxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float distance) { Change(m_MaxDistance, distance); }
    int32_t Spread() const { return m_Spread; }
    void SetSpread(int32_t degrees) { Change(m_Spread, degrees); }
    float DopplerLevel() const { return m_DopplerLevel; }
    void SetDopplerLevel(float level) { Change(m_DopplerLevel, level); }
    bool BypassEffects() const { return m_BypassEffects; }
    void SetBypassEffects(bool bypass) { Change(m_BypassEffects, bypass); }
    bool BypassListenerEffects() const { return m_BypassListenerEffects; }
    void SetBypassListenerEffects(bool bypass) { Change(m_BypassListenerEffects, bypass); }
    bool BypassReverbZones() const { return m_BypassReverbZones; }
    void SetBypassReverbZones(bool bypass) { Change(m_BypassReverbZones, bypass); }
    bool IgnoreListenerVolume() const { return m_IgnoreListenerVolume; }
    void SetIgnoreListenerVolume(bool ignore) { Change(m_IgnoreListenerVolume, ignore); }
    bool IgnoreListenerPause() const { return m_IgnoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { Change(m_IgnoreListenerPause, ignore); }

private:
    template <class T>
    void Change(T& field, T value) {
        field = value;
        ++m_Revision;
    }

    engine::AudioMixerGroup* m_OutputAudioMixerGroup = nullptr;  // output group, none = straight out
    PriorityLevel _priorityLevel = PriorityLevel::Standard;      // source priority
    std::optional<int32_t> m_InstanceID;                         // cached instance id
    bool m_Mute = false;                                         // silenced
    float m_Volume = 1.0f;                                       // source volume
    float m_Pitch = 1.0f;                                        // playback rate
    float m_PanStereo = 0.0f;                                    // -1 left .. 1 right
    float m_ReverbZoneMix = 1.0f;                                // reverb send
    float m_SpatialBlend = 1.0f;                                 // 1 = fully positional
    engine::AudioRolloffMode m_RolloffMode = engine::AudioRolloffMode::Logarithmic;  // distance curve
    float m_MinDistance = 0.1f;                                                      // full volume inside
    float m_MaxDistance = 50.0f;                                                     // roll-off stops beyond
    int32_t m_Spread = 0;                  // speaker spread, degrees
    float m_DopplerLevel = 1.0f;           // Doppler scale
    bool m_BypassEffects = false;          // skip source effects
    bool m_BypassListenerEffects = false;  // skip listener effects
    bool m_BypassReverbZones = false;      // skip reverb zones
    bool m_IgnoreListenerVolume = false;   // listener volume not applied
    bool m_IgnoreListenerPause = false;    // plays through listener pause
    uint64_t m_Revision = 0;               // bumped by every setter
};

}  // namespace core
