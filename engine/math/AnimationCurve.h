#pragma once

#include <span>
#include <vector>

namespace engine {

// One key of a curve: the curve passes through (time, value) with slope inTangent on the left and
// outTangent on the right. An infinite tangent makes the segment it touches a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    constexpr bool operator==(const Keyframe&) const = default;
};

// How a curve reads times outside its keys.
enum class WrapMode { Clamp = 1, Loop = 2, PingPong = 4 };

// Keyframed float curve with cubic Hermite segments. An empty curve evaluates to 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two keys; one key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve with flat tangents at both keys; one key when the times are equal.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return m_Keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(m_Keys.size()); }
    const Keyframe& operator[](int index) const { return m_Keys[static_cast<size_t>(index)]; }

    // Inserts a key in time order; -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    // Adds a key whose tangents follow its neighbours (the average of the slopes to them).
    int AddKey(float time, float value);
    // Replaces the key at index and returns its new index. If another key holds the new time, the key keeps
    // its old time. A bad index logs an error and returns -1.
    int MoveKey(int index, const Keyframe& key);
    // A bad index logs an error and changes nothing.
    void RemoveKey(int index);

    WrapMode preWrapMode() const { return m_PreWrapMode; }
    void SetPreWrapMode(WrapMode mode) { m_PreWrapMode = mode; }
    WrapMode postWrapMode() const { return m_PostWrapMode; }
    void SetPostWrapMode(WrapMode mode) { m_PostWrapMode = mode; }

private:
    // Index of the key at exactly this time, or -1.
    int IndexAtTime(float time) const;
    // Maps a time outside the keys into them by the wrap modes; Clamp leaves it outside.
    float WrapTime(float time) const;
    static float EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float time);

    std::vector<Keyframe> m_Keys;               // sorted by time, no two at the same time
    WrapMode m_PreWrapMode = WrapMode::Clamp;   // before the first key
    WrapMode m_PostWrapMode = WrapMode::Clamp;  // after the last key
};

}  // namespace engine
