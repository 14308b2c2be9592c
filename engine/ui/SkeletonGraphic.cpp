/*
 * Advances one clip by scaled frame time to pose the object, and routes clip events to OnEvent
 * once Awake has installed the sink.
 */
#include "engine/ui/SkeletonGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void SkeletonGraphic::Awake() {
    // The sink holds a Ref, not a bare this, so an event arriving after destruction is dropped.
    m_Playback.SetEventSink([self = Ref<SkeletonGraphic>(this)](const AnimationEvent& event) {
        if (SkeletonGraphic* skeleton = self.Get()) skeleton->OnEvent.Raise(event);
    });
}

void SkeletonGraphic::SetAnimation(AnimationClip* clip) {
    if (!clip) {
        m_Playback.Reset();
        return;
    }
    m_Playback.Start(clip, 0.0f);
}

void SkeletonGraphic::OnEnable() {
    if (!m_Playback.active() && startingAnimation) SetAnimation(startingAnimation.Get());
}

void SkeletonGraphic::Update() {
    m_Playback.Advance(Time::deltaTime() * timeScale, *gameObject());
}

}  // namespace engine
