#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimationPlayback.h"

namespace engine {

// Playback settings of one clip of an Animation.
struct AnimationState {
    std::string name;            // clip name within the component
    Ref<AnimationClip> clip;     // the clip
    float speed = 1.0f;          // playback multiplier
    AnimationPlayback playback;  // position and events
};

// The simple named-clip player: one clip at a time, events to the object's receivers; a clip that
// does not loop stops at its end.
class Animation : public Component {
public:
    // Adds (or replaces) a clip under a name; the first one added is the default clip.
    void AddClip(AnimationClip* clip, std::string name);
    // Plays the default clip; false when there is none.
    bool Play();
    // Plays a named clip from its start; false (with a warning) when the name is unknown.
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return m_Playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return m_Playing && m_Playing->name == name; }
    // The state of a named clip, or none.
    AnimationState* GetState(std::string_view name);
    // The state of the default clip, or none.
    AnimationState* defaultState() { return m_States.empty() ? nullptr : m_States.front().get(); }
    bool playAutomatically() const { return m_PlayAutomatically; }
    void SetPlayAutomatically(bool play) { m_PlayAutomatically = play; }

    void OnEnable() override;
    void Update() override;

private:
    std::vector<std::unique_ptr<AnimationState>>
        m_States;                         // clips by name (stable addresses), first = default
    AnimationState* m_Playing = nullptr;  // the clip playing, or none
    bool m_PlayAutomatically = true;      // play the default clip when enabled
};

}  // namespace engine
