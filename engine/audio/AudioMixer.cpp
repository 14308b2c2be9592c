/*
 * Manages a tree of groups stored as a flat list, in which each group knows its parent and full
 * path. AddGroup walks a path from the root and creates what is missing; lookups compare full
 * paths. Exposed parameters hold no value of their own: they name a group, whose volume they read
 * and write.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/log/Debug.h"

namespace engine {

namespace {
constexpr std::string_view kRoot = "Master";

// True when path is prefix itself or lies below it.
bool IsAtOrBelow(std::string_view path, std::string_view prefix) {
    // The character after the prefix must be a slash, so "Master/SFX" matches "Master/SFX/Car" but
    // not "Master/SFXLoud". Equal sizes are tested first, which keeps the index in range.
    return path.starts_with(prefix) && (path.size() == prefix.size() || path[prefix.size()] == '/');
}
}  // namespace

AudioMixer::AudioMixer(std::string name) : DataAsset(std::move(name)) {
    // The root is created here because master() takes the front of the list without checking for
    // an empty one.
    m_Groups.push_back(
        std::make_unique<AudioMixerGroup>(this, nullptr, std::string(kRoot), std::string(kRoot)));
}

AudioMixer::~AudioMixer() = default;

AudioMixerGroup* AudioMixer::AddGroup(std::string_view path) {
    if (!IsAtOrBelow(path, kRoot) || path.ends_with('/') || path.find("//") != std::string_view::npos) {
        Debug::LogError("AudioMixer: a group path must start at Master and name every group");
        return nullptr;
    }
    AudioMixerGroup* group = master();
    // Starts at the slash after the root, and each round extends the prefix by one part. For
    // "Master/SFX/Car" the first round spans 6 to 10 and yields "SFX", the second spans 10 to 14
    // and yields "Car". For "Master" alone the loop does not run and the root is returned.
    size_t at = kRoot.size();
    while (at < path.size()) {
        // On the last part find returns npos, which the min turns into the path's length.
        const size_t end = std::min(path.find('/', at + 1), path.size());
        const std::string_view prefix = path.substr(0, end);
        AudioMixerGroup* next = FindGroup(prefix);
        if (!next) {
            // Groups are held by unique pointer, so pointers to them stay valid when the list
            // grows.
            m_Groups.push_back(std::make_unique<AudioMixerGroup>(
                this, group, std::string(path.substr(at + 1, end - at - 1)), std::string(prefix)));
            next = m_Groups.back().get();
        }
        group = next;
        at = end;
    }
    return group;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view path) const {
    for (const auto& group : m_Groups)
        if (group->path() == path) return group.get();
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> found;
    for (const auto& group : m_Groups)
        if (IsAtOrBelow(group->path(), subPath)) found.push_back(group.get());
    return found;
}

bool AudioMixer::ExposeParameter(std::string name, AudioMixerGroup* group) {
    if (!group || group->audioMixer() != this || FindParameter(name)) return false;
    m_Parameters.push_back({std::move(name), group});
    return true;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const Parameter* parameter = FindParameter(name);
    if (!parameter) return false;
    // Two names may be bound to one group; setting either then changes what both read.
    parameter->group->SetVolumeDecibels(decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const Parameter* parameter = FindParameter(name);
    if (!parameter) return false;
    decibels = parameter->group->volumeDecibels();
    return true;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    // The returned pointer points into the vector, so it must not be kept across ExposeParameter,
    // which may reallocate it.
    for (const auto& parameter : m_Parameters)
        if (parameter.name == name) return &parameter;
    return nullptr;
}

}  // namespace engine
