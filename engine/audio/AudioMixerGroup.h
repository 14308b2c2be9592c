#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class AudioMixer;

// A bus of a mixer. Its gain multiplies those of its parents up to "Master".
class AudioMixerGroup : public Object {
public:
    AudioMixerGroup(AudioMixer* mixer, AudioMixerGroup* parent, std::string name, std::string path);

    AudioMixer* audioMixer() const { return m_Mixer; }
    AudioMixerGroup* parent() const { return m_Parent; }
    // Full path from the root, e.g. "Master/SFX/Car".
    const std::string& path() const { return m_Path; }
    // Attenuation of this group alone, in decibels.
    float volumeDecibels() const { return m_VolumeDecibels; }
    void SetVolumeDecibels(float decibels);
    // Linear gain of this group times that of every parent.
    float effectiveVolume() const;

private:
    AudioMixer* m_Mixer;            // owner
    AudioMixerGroup* m_Parent;      // null for the root
    std::string m_Path;             // from the root
    float m_VolumeDecibels = 0.0f;  // own attenuation
};

}  // namespace engine
