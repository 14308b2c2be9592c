/*
 * Scales a button's graphic to match its state. Every look kills the tweens under the shared id
 * before starting its own, so one look runs at a time. m_OnNormal records whether Normal is
 * showing, which lets a change of the highlight mark switch between rest and pulse at once.
 */
#include "core/UISelectable/CommonButtonAnimation.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace core {

using engine::Ease;
using engine::Tweens;

void CommonButtonAnimation::Awake() {
    m_ID = GetInstanceID();
}

void CommonButtonAnimation::SetIsHighlight(bool value) {
    if (value == m_IsHighlight) return;
    m_IsHighlight = value;
    // In another look the new mark just waits for the next OnNormal.
    if (m_OnNormal) OnNormal();
}

void CommonButtonAnimation::OnHighlighted() {
    if (!active) return;
    m_OnNormal = false;
    Tweens::Kill(m_ID);
    engine::TweenScale(m_Graphic.Get(), m_HighlightScale, m_DurationClick).SetUpdate(true).SetId(m_ID);
}

void CommonButtonAnimation::OnNormal() {
    if (!active) return;
    Tweens::Kill(m_ID);
    m_OnNormal = true;
    if (!isHighlight()) {
        engine::TweenScale(m_Graphic.Get(), m_OriginalScale, m_DurationBack).SetUpdate(true).SetId(m_ID);
        return;
    }
    // Set at once, because the killed tween may have stopped partway and the pulse should begin
    // from the original scale.
    if (engine::RectTransform* graphic = m_Graphic.Get()) graphic->SetLocalScale(m_OriginalScale);
    PlayAttentionPulse();
}

void CommonButtonAnimation::OnClear() {
    m_OnNormal = false;
    Tweens::Kill(m_ID);
}

void CommonButtonAnimation::PlayAttentionPulse() {
    struct Step {
        float factor;   // multiple of the original scale
        float seconds;  // length of the step
        Ease ease;      // its ease
    };
    // The steps take 3.6 s, and with the pause one cycle lasts 4.3 s. The last factor is 1.0, so
    // each loop begins where the previous one ended, without a jump.
    static constexpr Step kSteps[] = {{1.2f, 0.7f, Ease::OutSine}, {1.0f, 0.35f, Ease::Linear},
                                      {1.2f, 0.7f, Ease::OutSine}, {1.0f, 0.35f, Ease::Linear},
                                      {1.2f, 0.7f, Ease::OutSine}, {0.85f, 0.55f, Ease::Linear},
                                      {1.0f, 0.25f, Ease::Linear}};
    static constexpr float kPause = 0.7f;
    engine::Sequence pulse = Tweens::NewSequence();
    for (const Step& step : kSteps) {
        pulse.Append(engine::TweenScale(m_Graphic.Get(), m_OriginalScale * step.factor, step.seconds)
                         .SetEase(step.ease));
    }
    pulse.AppendInterval(kPause);
    pulse.SetLoops(-1).SetUpdate(true).SetId(m_ID);
}

}  // namespace core
