#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/AnimationPlayback.h"

namespace engine {

class Image;

// A skeletal UI animation: part images below the object, posed by the keyed tracks of one clip (a
// looping clip plays on without end). Each clip event that playback passes is raised on OnEvent, in
// clip order, instead of going to the object's receivers.
class SkeletonGraphic : public Component {
public:
    // Plays a clip from its start; none stops the animation where it is.
    void SetAnimation(AnimationClip* clip);
    AnimationClip* animation() const { return m_Playback.clip(); }
    // Seconds played since the clip started.
    float trackTime() const { return m_Playback.time(); }
    float timeScale = 1.0f;               // playback multiplier
    Ref<AnimationClip> startingAnimation;  // played when the object is enabled and nothing plays yet

    // A clip event that playback passed.
    Event<const AnimationEvent&> OnEvent;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    AnimationPlayback m_Playback;  // the clip, its time and pose
};

}  // namespace engine
