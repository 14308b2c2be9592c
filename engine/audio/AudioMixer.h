#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/DataAsset.h"

namespace engine {

// A mixer asset: a tree of groups under "Master" and exposed float parameters in decibels,
// each bound to the volume of one group.
class AudioMixer : public DataAsset {
public:
    explicit AudioMixer(std::string name = {});
    ~AudioMixer() override;

    AudioMixerGroup* master() const { return m_Groups.front().get(); }
    // The group at a path such as "Master/SFX/Car/Engine", creating missing groups on the way;
    // none (with an error) when the path does not start at "Master" or has an empty part.
    AudioMixerGroup* AddGroup(std::string_view path);
    // The group at exactly this path, or none.
    AudioMixerGroup* FindGroup(std::string_view path) const;
    // Groups at the path and below it, in creation order ("Master" matches every group).
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return m_Groups; }

    // Exposes a parameter that drives a group's volume; false when the name is taken or the group
    // belongs to another mixer.
    bool ExposeParameter(std::string name, AudioMixerGroup* group);
    // Sets an exposed parameter in decibels (clamped to [-80, 20]); false when not found.
    bool SetFloat(std::string_view name, float decibels);
    // Reads an exposed parameter in decibels; false (value untouched) when not found.
    bool GetFloat(std::string_view name, float& decibels) const;

private:
    struct Parameter {
        std::string name;        // exposed name
        AudioMixerGroup* group;  // whose volume it drives
    };
    const Parameter* FindParameter(std::string_view name) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> m_Groups;  // "Master" first, then in creation order
    std::vector<Parameter> m_Parameters;                     // exposed parameters
};

}  // namespace engine
