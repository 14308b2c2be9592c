/*
 * Stores keys sorted by time and evaluates them as a piecewise cubic curve. SetKeys, AddKey and
 * MoveKey keep the times finite, sorted and unique; the binary searches and the divisions by a
 * time difference rely on that. Evaluate maps the time by the wrap modes, finds the keys on either
 * side and blends them in EvaluateSegment.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

bool EarlierThan(const Keyframe& key, float time) {
    return key.time < time;
}

float Slope(const Keyframe& from, const Keyframe& to) {
    return (to.value - from.value) / (to.time - from.time);
}

AnimationCurve TwoKeys(float timeStart, float valueStart, float timeEnd, float valueEnd, float tangent) {
    // With equal times the end value is dropped: Linear(1, 5, 1, 9) evaluates to 5 everywhere.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, tangent, tangent), Keyframe(timeEnd, valueEnd, tangent, tangent)});
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float tangent = timeStart == timeEnd ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return TwoKeys(timeStart, valueStart, timeEnd, valueEnd, tangent);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return TwoKeys(timeStart, valueStart, timeEnd, valueEnd, 0.0f);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return TwoKeys(timeStart, value, timeEnd, value, 0.0f);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    const auto notFinite = [](const Keyframe& k) { return !std::isfinite(k.time); };
    // A NaN time would break the ordering the sort needs, and an infinite one would make a segment
    // endless.
    if (std::erase_if(keys, notFinite) > 0)
        Debug::LogError("AnimationCurve: keys without a finite time were dropped");
    // Stable, so among keys with equal times the first one given survives the unique step below.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    const auto sameTime = [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; };
    keys.erase(std::unique(keys.begin(), keys.end(), sameTime), keys.end());
    m_Keys = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    const Keyframe& first = m_Keys.front();
    const Keyframe& last = m_Keys.back();
    if (m_Keys.size() == 1) return first.value;
    // Under Clamp the time stays outside the keys, and the two tests below return the end values.
    const float t = WrapTime(time);
    if (!(t > first.time)) return first.value;  // NaN lands here too
    if (!(t < last.time)) return last.value;
    // Here t lies strictly between the end keys, so there is a key on both sides. A t exactly on
    // an inner key starts the segment to its right and gives that key's value.
    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), t,
                                       [](float v, const Keyframe& k) { return v < k.time; });
    return EvaluateSegment(*(next - 1), *next, t);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (!std::isfinite(key.time) || IndexAtTime(key.time) >= 0) return -1;
    const auto at = std::lower_bound(m_Keys.begin(), m_Keys.end(), key.time, EarlierThan);
    const auto index = at - m_Keys.begin();
    m_Keys.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) {
    // The key goes in with flat tangents first, so its neighbours can be read at i - 1 and i + 1.
    // Adding (1, 3) between (0, 0) and (2, 4) gives slopes 3 and 1, hence tangent 2. The
    // neighbours' own tangents do not change.
    const int index = AddKey(Keyframe(time, value));
    if (index < 0) return index;
    const auto i = static_cast<size_t>(index);
    Keyframe& key = m_Keys[i];
    const bool hasPrevious = i > 0;
    const bool hasNext = i + 1 < m_Keys.size();
    float tangent = 0.0f;
    if (hasPrevious && hasNext) {
        tangent = 0.5f * (Slope(m_Keys[i - 1], key) + Slope(key, m_Keys[i + 1]));
    } else if (hasPrevious) {
        tangent = Slope(m_Keys[i - 1], key);
    } else if (hasNext) {
        tangent = Slope(key, m_Keys[i + 1]);
    }
    key.inTangent = tangent;
    key.outTangent = tangent;
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) {
        Debug::LogError("AnimationCurve.MoveKey: key index out of range");
        return -1;
    }
    Keyframe moved = key;
    const int holder = IndexAtTime(key.time);
    // Finding the moved key itself at that time is no clash, so its value and tangents can change
    // in place.
    if (!std::isfinite(key.time) || (holder >= 0 && holder != index)) {
        moved.time = m_Keys[static_cast<size_t>(index)].time;
    }
    // Must come before AddKey, which would otherwise find the key's own old time taken and return
    // -1.
    m_Keys.erase(m_Keys.begin() + index);
    return AddKey(moved);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) {
        Debug::LogError("AnimationCurve.RemoveKey: key index out of range");
        return;
    }
    m_Keys.erase(m_Keys.begin() + index);
}

int AnimationCurve::IndexAtTime(float time) const {
    const auto at = std::lower_bound(m_Keys.begin(), m_Keys.end(), time, EarlierThan);
    // The search gives the first key that is not earlier, which may be a later one or the end, so
    // the time is compared again.
    return at != m_Keys.end() && at->time == time ? static_cast<int>(at - m_Keys.begin()) : -1;
}

float AnimationCurve::WrapTime(float time) const {
    const float first = m_Keys.front().time;
    // Evaluate calls this with at least two keys, so the span is above zero.
    const float span = m_Keys.back().time - first;
    const bool before = time < first;
    const bool after = time > m_Keys.back().time;
    // NaN fails both comparisons and is returned as it is.
    if (!before && !after) return time;
    switch (before ? m_PreWrapMode : m_PostWrapMode) {
        case WrapMode::Loop:
            // Measured from the first key and shifted back, since a curve need not start at time
            // 0.
            return first + Mathf::Repeat(time - first, span);
        case WrapMode::PingPong:
            return first + Mathf::PingPong(time - first, span);
        case WrapMode::Clamp:
            break;
    }
    return time;
}

float AnimationCurve::EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float time) {
    const float m0 = k0.outTangent;
    const float m1 = k1.inTangent;
    // A step holds the left key's value until the time of the next key.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, so dt scales them to s, which runs from 0 to 1. With
    // flat tangents and values 0 and 1, s = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * k0.value + (s3 - 2.0f * s2 + s) * dt * m0 +
           (-2.0f * s3 + 3.0f * s2) * k1.value + (s3 - s2) * dt * m1;
}

}  // namespace engine
