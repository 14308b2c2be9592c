#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/AnimationClip.h"

namespace engine {
class Image;
class ParticleSystem;
class SkeletonGraphic;
}  // namespace engine

namespace menus {

// The hold-to-ride hint: a hand presses and swipes, and each event of its animation lights the next
// part of the hint (centre, left arrow, a pause, right arrow and back to the start).
class HoldToRideAnimation : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> onClickParticle;  // the press burst
    engine::Ref<engine::Image> leftImg;                   // left arrow
    engine::Ref<engine::Image> rightImg;                  // right arrow
    engine::Ref<engine::Image> centerImg;                 // the pressed point
    engine::Ref<engine::SkeletonGraphic> hand;            // the animated hand
    engine::Color baseColor{1, 1, 1, 0.5f};               // resting tint
    engine::Color highlightColor{1, 1, 1, 1};             // lit tint
    int state = 0;                                        // the next step, 0 to 3
    int instanceId = 0;                                   // id of its tweens

    void Start() override;
    void OnDisable() override;

private:
    void HandleEvent(const engine::AnimationEvent& event);
    // Lights an arrow, grows it to scale and after a while dims it and shrinks it to rest.
    void PulseArrow(engine::Image* arrow, float scale, float rest, bool last);
};

}  // namespace menus
