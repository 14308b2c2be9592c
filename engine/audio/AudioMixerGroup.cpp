/*
 * Keeps a group's own level in decibels and works out its total gain by walking up the parents on
 * each call, so a change to a parent counts for its children at once.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/Decibels.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer* mixer, AudioMixerGroup* parent, std::string name,
                                 std::string path)
    : Object(std::move(name)), m_Mixer(mixer), m_Parent(parent), m_Path(std::move(path)) {}

void AudioMixerGroup::SetVolumeDecibels(float decibels) {
    m_VolumeDecibels = Decibels::Clamp(decibels);
}

float AudioMixerGroup::effectiveVolume() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* group = this; group; group = group->m_Parent)
        gain *= Decibels::ToLinear(group->m_VolumeDecibels);
    return gain;
}

}  // namespace engine
