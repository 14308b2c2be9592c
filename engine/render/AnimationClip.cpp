/*
 * Holds clip data and poses a hierarchy from it. Events are kept in time order on every insertion,
 * while tracks are applied in the order they were added. Sampling changes only transforms and
 * fires no events.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// A negative or NaN length fails the comparison and becomes 0, so the clamp in SampleAnimation has
// a valid range.
AnimationClip::AnimationClip(float length, bool loop)
    : m_Length(length > 0.0f ? length : 0.0f), m_Loop(loop) {}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound finds the slot after equal times: adding 1.0 to 0.5, 1.0, 2.0 inserts it behind
    // the existing 1.0, so simultaneous events keep the order they were added in.
    auto at = std::upper_bound(m_Events.begin(), m_Events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_Events.insert(at, std::move(event));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    m_Events = std::move(events);
}

namespace {
Vector3 Sampled(const TransformTrack& track, float time, Vector3 current) {
    // An axis without keys passes the current value through, so a track keying only y leaves x and
    // z as they were.
    if (track.x.length() > 0) current.x = track.x.Evaluate(time);
    if (track.y.length() > 0) current.y = track.y.Evaluate(time);
    if (track.z.length() > 0) current.z = track.z.Evaluate(time);
    return current;
}
}  // namespace

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    // clamp would let NaN through, so a non-finite time samples the start instead.
    const float at = std::isfinite(time) ? std::clamp(time, 0.0f, m_Length) : 0.0f;
    for (const TransformTrack& track : m_Tracks) {
        Transform* target = track.path.empty() ? root.transform() : root.transform()->Find(track.path);
        if (!target) continue;
        switch (track.property) {
            case TransformProperty::LocalPosition:
                // The current value is read per track, so a later track on the same object and
                // property overrides only the axes it keys.
                target->SetLocalPosition(Sampled(track, at, target->localPosition()));
                break;
            case TransformProperty::LocalRotation:
                target->SetLocalEulerAngles(Sampled(track, at, target->localEulerAngles()));
                break;
            case TransformProperty::LocalScale:
                target->SetLocalScale(Sampled(track, at, target->localScale()));
                break;
        }
    }
}

}  // namespace engine
