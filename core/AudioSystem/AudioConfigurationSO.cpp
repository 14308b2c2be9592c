/*
 * Pushes the stored settings into an audio source through its setters, replacing what an earlier
 * user of that source left there. Nothing is read back, and the revision stays as it is, since
 * applying is not a change.
 */
#include "core/AudioSystem/AudioConfigurationSO.h"

#include "engine/audio/AudioSource.h"

namespace core {

void AudioConfigurationSO::ApplyTo(engine::AudioSource& audioSource) const {
    audioSource.SetOutputAudioMixerGroup(m_OutputAudioMixerGroup);
    audioSource.SetMute(m_Mute);
    audioSource.SetBypassEffects(m_BypassEffects);
    audioSource.SetBypassListenerEffects(m_BypassListenerEffects);
    audioSource.SetBypassReverbZones(m_BypassReverbZones);
    // The enum values are the source's own priority numbers, so High arrives as 64 and a lower
    // number ranks higher.
    audioSource.SetPriority(static_cast<int32_t>(_priorityLevel));
    audioSource.SetVolume(m_Volume);
    audioSource.SetPitch(m_Pitch);
    audioSource.SetPanStereo(m_PanStereo);
    audioSource.SetSpatialBlend(m_SpatialBlend);
    audioSource.SetReverbZoneMix(m_ReverbZoneMix);
    audioSource.SetDopplerLevel(m_DopplerLevel);
    audioSource.SetSpread(static_cast<float>(m_Spread));
    audioSource.SetRolloffMode(m_RolloffMode);
    audioSource.SetMinDistance(m_MinDistance);
    audioSource.SetMaxDistance(m_MaxDistance);
    audioSource.SetIgnoreListenerVolume(m_IgnoreListenerVolume);
    audioSource.SetIgnoreListenerPause(m_IgnoreListenerPause);
}

int32_t AudioConfigurationSO::InstanceID() {
    if (!m_InstanceID) m_InstanceID = GetInstanceID();
    return *m_InstanceID;
}

}  // namespace core
