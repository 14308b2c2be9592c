/*
 * Advances a clip's clock, poses its tracks and then fires the events that were crossed. Start or
 * SetTime places the clock, and each Advance turns the step into time ranges that FireRange
 * matches against the events. Because handlers can destroy the owner of this object, Advance
 * finishes its member writes before firing and works from locals afterwards.
 */
#include "engine/render/AnimationPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/AnimationEventReceiver.h"

namespace engine {

namespace {
constexpr int kMaxPassesPerAdvance = 64;  // a huge step fires at most this many passes of events
}

void AnimationPlayback::Start(AnimationClip* clip, float time) {
    m_Clip = clip;
    m_Time = std::isfinite(time) ? std::max(time, 0.0f) : 0.0f;
    m_Fresh = true;
    m_Ended = false;
}

void AnimationPlayback::SetTime(float seconds) {
    m_Time = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    // Seeking re-arms the end, so a non-looping clip can report reaching it again.
    m_Ended = false;
    m_Fresh = true;
}

float AnimationPlayback::ClipTime(const AnimationClip& clip, float time) {
    const float length = clip.length();
    if (length <= 0.0f) return 0.0f;
    // At time 5 a clip of length 2 gives 1 when looping and 2 when not.
    return clip.isLooping() ? std::fmod(time, length) : std::min(time, length);
}

float AnimationPlayback::normalizedTime() const {
    const AnimationClip* clip = m_Clip.Get();
    if (!clip) return 0.0f;
    // A zero-length clip counts as complete, which also avoids dividing by zero.
    return clip->length() > 0.0f ? m_Time / clip->length() : 1.0f;
}

void AnimationPlayback::Reset() {
    // Everything returns to its defaults except the sink, which is carried across the assignment.
    EventSink sink = std::move(m_Sink);
    *this = AnimationPlayback();
    m_Sink = std::move(sink);
}

void AnimationPlayback::FireRange(const AnimationClip& clip, float from, float to, bool inclusive,
                                  GameObject& target, const EventSink& sink) {
    Ref<GameObject> alive(&target);
    // Copy: a handler may edit the clip's events.
    const std::vector<AnimationEvent> events = clip.events();
    for (const AnimationEvent& event : events) {
        if (!alive) return;
        // The lower bound is normally exclusive because the previous advance already fired events
        // at exactly that time; it is inclusive after a start, a seek or a loop wrap.
        const bool after = inclusive ? event.time >= from : event.time > from;
        if (!after || event.time > to) continue;
        if (sink)
            sink(event);
        else
            AnimationEventReceiver::Dispatch(target, event);
    }
}

bool AnimationPlayback::Advance(float delta, GameObject& target) {
    Ref<AnimationClip> clipRef = m_Clip;
    const AnimationClip* clip = clipRef.Get();
    if (!clip || !std::isfinite(delta)) return false;
    if (delta < 0.0f) {
        SetTime(m_Time + delta);
        // SetTime marks the position as fresh; clearing that keeps an event at exactly the rewound
        // time from firing on the next forward step.
        m_Fresh = false;
        clip->SampleAnimation(target, ClipTime(*clip, m_Time));
        return false;
    }
    // Copy: a handler may replace the sink or destroy this playback's owner.
    const EventSink sink = m_Sink;
    const float from = m_Time;
    const float to = m_Time + delta;
    const bool inclusive = m_Fresh;
    m_Fresh = false;
    m_Time = to;
    const float length = clip->length();
    Ref<GameObject> alive(&target);

    // Handlers may destroy whatever owns this playback: state and pose are written before any event fires.
    if (!m_Ended) clip->SampleAnimation(target, ClipTime(*clip, to));
    // A zero-length clip takes this branch even when looping, since the pass arithmetic below
    // divides by length; it ends on its first advance.
    if (!clip->isLooping() || length <= 0.0f) {
        if (m_Ended) return false;
        const bool reachesEnd = to >= length;
        m_Ended = reachesEnd;
        // Playback started beyond the end fires nothing but still reports the end once.
        if (from <= length) FireRange(*clip, from, std::min(to, length), inclusive, target, sink);
        return reachesEnd && alive;
    }

    const auto firstPass = static_cast<int64_t>(std::floor(from / length));
    const auto lastPass = static_cast<int64_t>(std::floor(to / length));
    // Passes beyond the cap lose their events, though m_Time has already moved the full distance.
    const int64_t stopPass = std::min(lastPass, firstPass + kMaxPassesPerAdvance - 1);
    for (int64_t pass = firstPass; pass <= stopPass && clipRef && alive; ++pass) {
        const float base = static_cast<float>(pass) * length;
        // With length 2, going from 1.5 to 4.5 covers passes 0 to 2 and the ranges 1.5 to 2, 0 to
        // 2 and 0 to 0.5. Later passes include their start, so events at time 0 fire on each wrap.
        const float a = pass == firstPass ? from - base : 0.0f;
        const float b = pass == lastPass ? to - base : length;
        FireRange(*clip, a, b, inclusive || pass != firstPass, target, sink);
    }
    return false;
}

}  // namespace engine
