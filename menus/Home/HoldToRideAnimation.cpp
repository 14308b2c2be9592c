/*
 * Lights the parts of the hint in step with the hand's skeleton animation. Each animation event
 * advances a step counter, and the step decides whether the centre or an arrow lights up. The
 * arrows dim by their own timed sequences, while the centre and the press burst stay on until the
 * right arrow's sequence ends the round.
 */
#include "menus/Home/HoldToRideAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"

namespace menus {
namespace {

constexpr float kTintSeconds = 0.2f;
constexpr float kBackAt = 1.2f;        // the arrow dims again
constexpr float kCentreBackAt = 1.5f;  // the centre dims after the last arrow

void ShowParticle(const engine::Ref<engine::ParticleSystem>& particle, bool shown) {
    if (engine::ParticleSystem* p = particle.Get()) p->gameObject()->SetActive(shown);
}

}  // namespace

void HoldToRideAnimation::Start() {
    instanceId = GetInstanceID();
    if (engine::SkeletonGraphic* skeleton = hand.Get())
        skeleton->OnEvent.Add(this, &HoldToRideAnimation::HandleEvent);
}

void HoldToRideAnimation::OnDisable() {
    // Stops the arrow sequences, which carry this id, so a hidden hint is not animated further.
    engine::Tweens::Kill(instanceId);
}

void HoldToRideAnimation::HandleEvent(const engine::AnimationEvent&) {
    const int step = state;
    // Advanced before the switch so that the last step can overwrite it with 0. Step 2 falls to
    // the default and only lets one event pass.
    state = step + 1;
    switch (step) {
        case 0:
            ShowParticle(onClickParticle, true);
            if (engine::Image* centre = centerImg.Get()) engine::TweenColor(centre, highlightColor, kTintSeconds);
            break;
        case 1:
            PulseArrow(leftImg.Get(), 1.25f, 1.0f, false);
            break;
        case 3:
            // The negative scales keep this arrow flipped: it grows from -1 to -1.25 and returns
            // to -1.
            PulseArrow(rightImg.Get(), -1.25f, -1.0f, true);
            state = 0;
            break;
        default:
            break;
    }
}

void HoldToRideAnimation::PulseArrow(engine::Image* arrow, float scale, float rest, bool last) {
    // Times count from the sequence's start: the arrow lights until 0.2 s and dims from 1.2 to 1.4
    // s, and on the last step the centre dims from 1.5 to 1.7 s.
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.SetId(instanceId);
    if (arrow) {
        sequence.Insert(0.0f, engine::TweenColor(arrow, highlightColor, kTintSeconds));
        sequence.Insert(0.0f, engine::TweenScale(arrow->transform(), scale, kTintSeconds)
                                  .SetEase(engine::Ease::OutCubic));
        sequence.Insert(kBackAt, engine::TweenColor(arrow, baseColor, kTintSeconds));
        sequence.Insert(kBackAt, engine::TweenScale(arrow->transform(), rest, kTintSeconds)
                                     .SetEase(engine::Ease::InCubic));
    }
    if (!last) return;
    const engine::Ref<engine::ParticleSystem> particle = onClickParticle;
    sequence.InsertCallback(kBackAt, [particle] { ShowParticle(particle, false); });
    if (engine::Image* centre = centerImg.Get())
        sequence.Insert(kCentreBackAt, engine::TweenColor(centre, baseColor, kTintSeconds));
}

}  // namespace menus
