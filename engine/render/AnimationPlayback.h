#pragma once

#include <functional>

#include "engine/render/AnimationClip.h"

namespace engine {

class GameObject;

// Plays one clip forward in time, poses the clip's tracks and fires its events as playback crosses
// them: once per pass of a looping clip, once in all for a clip that does not loop. Shared by
// Animator and Animation.
class AnimationPlayback {
public:
    // Where passed events go instead of the target's receivers.
    using EventSink = std::function<void(const AnimationEvent&)>;

    // Starts a clip at a time in seconds; events at exactly that time fire with the first advance.
    void Start(AnimationClip* clip, float time);
    // Keeps the event sink.
    void Reset();
    // Events go to the sink from now on; an empty sink sends them to the target's receivers again.
    void SetEventSink(EventSink sink) { m_Sink = std::move(sink); }
    // Moves playback on (negative deltas move it back without events), poses the objects below
    // target and sends events to receivers on target. Answers true once, in the advance where a clip that does not loop reaches its end.
    bool Advance(float delta, GameObject& target);

    AnimationClip* clip() const { return m_Clip.Get(); }
    bool active() const { return m_Clip.Get() != nullptr; }
    // Seconds since the clip's start, growing past the length as passes go by.
    float time() const { return m_Time; }
    void SetTime(float seconds);
    // Time over length: passes of a looping clip add whole numbers.
    float normalizedTime() const;
    bool ended() const { return m_Ended; }

private:
    // Time within one pass of the clip: wrapped for a looping clip, held at the end otherwise.
    static float ClipTime(const AnimationClip& clip, float time);
    // Fires events with from < time <= to (from itself too when inclusive), within one pass.
    // The sink, when set, takes them in place of the target's receivers.
    static void FireRange(const AnimationClip& clip, float from, float to, bool inclusive, GameObject& target,
                          const EventSink& sink);

    Ref<AnimationClip> m_Clip;  // what plays
    float m_Time = 0.0f;        // seconds since the start
    bool m_Fresh = false;       // the next advance includes the start time
    bool m_Ended = false;       // a clip that does not loop reached its end
    EventSink m_Sink;           // receives the events when set
};

}  // namespace engine
