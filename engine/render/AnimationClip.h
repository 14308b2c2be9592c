#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

// A call by name at a time of a clip, with the optional parameters a handler may read.
struct AnimationEvent {
    float time = 0.0f;            // seconds into the clip
    std::string functionName;     // handler name
    std::string stringParameter;  // optional text
    float floatParameter = 0.0f;  // optional float
    int32_t intParameter = 0;     // optional int
};

class GameObject;

// The transform property a track keys.
enum class TransformProperty { LocalPosition, LocalRotation, LocalScale };

// Keys of one transform property of one object below the animated one. Rotation is keyed as Euler
// angles in degrees. A component whose curve has no keys keeps its current value.
struct TransformTrack {
    TransformTrack() = default;
    TransformTrack(std::string path_, TransformProperty property_) : path(std::move(path_)), property(property_) {}

    std::string path;  // child path from the animated object ("A/B"); empty for the object itself
    TransformProperty property = TransformProperty::LocalPosition;  // what is keyed
    AnimationCurve x;  // x component over clip time
    AnimationCurve y;  // y component over clip time
    AnimationCurve z;  // z component over clip time
};

// A named clip: a length, looping, events at times and keyed transform tracks.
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
    const std::vector<TransformTrack>& tracks() const { return m_Tracks; }
    void AddTrack(TransformTrack track) { m_Tracks.push_back(std::move(track)); }
    // Poses the tracks' objects below root as they are at a time of the clip (clamped into the clip's
    // length). A path that names no object is skipped.
    void SampleAnimation(GameObject& root, float time) const;

private:
    float m_Length;                        // seconds
    bool m_Loop;                           // wraps at the end
    float m_FrameRate = 60.0f;             // sampling rate
    std::vector<AnimationEvent> m_Events;  // by time
    std::vector<TransformTrack> m_Tracks;  // in the order added
};

}  // namespace engine
