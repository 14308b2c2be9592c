#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"

namespace engine {

// A call by name at a time of a clip, with the optional parameters a handler may read.
struct AnimationEvent {
    float time = 0.0f;            // seconds into the clip
    std::string functionName;     // handler name
    std::string stringParameter;  // optional text
    float floatParameter = 0.0f;  // optional float
    int32_t intParameter = 0;     // optional int
};

// A named clip: a length, looping, and events at times. Poses are not modelled.
class AnimationClip : public DataAsset {
public:
    AnimationClip(float length = 1.0f, bool loop = false);

    float length() const { return m_Length; }
    void SetLength(float seconds) { m_Length = seconds > 0.0f ? seconds : 0.0f; }
    bool isLooping() const { return m_Loop; }
    void SetLooping(bool loop) { m_Loop = loop; }
    float frameRate() const { return m_FrameRate; }
    void SetFrameRate(float fps) { m_FrameRate = fps; }
    // Events sorted by time (stable for equal times).
    const std::vector<AnimationEvent>& events() const { return m_Events; }
    void AddEvent(AnimationEvent event);
    void SetEvents(std::vector<AnimationEvent> events);

private:
    float m_Length;                        // seconds
    bool m_Loop;                           // wraps at the end
    float m_FrameRate = 60.0f;             // sampling rate
    std::vector<AnimationEvent> m_Events;  // by time
};

}  // namespace engine
