#include "engine/render/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(float length, bool loop)
    : m_Length(length > 0.0f ? length : 0.0f), m_Loop(loop) {}

void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(m_Events.begin(), m_Events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_Events.insert(at, std::move(event));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    m_Events = std::move(events);
}

}  // namespace engine
