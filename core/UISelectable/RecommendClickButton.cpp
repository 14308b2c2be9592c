/*
 * Keeps a shake cycle going by chaining tween completions. OnNormal first brings the graphic back
 * to its original scale, and that tween's completion enters ShakeLoop, which starts itself again
 * after each shake. The other states break the chain by killing the graphic's tweens, so shaking
 * resumes only with the next OnNormal.
 */
#include "core/UISelectable/RecommendClickButton.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace core {

namespace {
constexpr float kShakeDelay = 3.0f;     // seconds before each shake
constexpr float kShakeDuration = 1.5f;  // seconds of each shake
constexpr int kShakeVibrato = 3;        // swings per second
}  // namespace

void RecommendClickButton::OnNormal() {
    if (!active) return;
    engine::Tweens::Kill(m_Graphic.Get());
    // The completion runs later, when the button may already be destroyed; the Ref then gives null
    // and the chain ends.
    engine::Ref<RecommendClickButton> self(this);
    engine::TweenScale(m_Graphic.Get(), m_OriginalScale, m_DurationBack).SetUpdate(true).OnComplete([self] {
        if (RecommendClickButton* button = self.Get()) button->ShakeLoop();
    });
}

void RecommendClickButton::ShakeLoop() {
    engine::Ref<RecommendClickButton> self(this);
    // The delay is part of each round, so one shake starts 3 + 1.5 = 4.5 s after the previous one
    // started.
    engine::ShakeScale(m_Graphic.Get(), kShakeDuration, engine::Vector3(m_Strength.x, m_Strength.y, 0.0f),
                       kShakeVibrato, 0.0f, true)
        .SetDelay(kShakeDelay)
        .OnComplete([self] {
            if (RecommendClickButton* button = self.Get()) button->ShakeLoop();
        });
}

void RecommendClickButton::OnHighlighted() {
    if (!active) return;
    engine::Tweens::Kill(m_Graphic.Get());
    engine::TweenScale(m_Graphic.Get(), m_HighlightScale, m_DurationClick).SetUpdate(true);
}

// Unlike the two looks above, this does not check the active flag, so a running shake is stopped
// either way.
void RecommendClickButton::OnDisabled() {
    engine::Tweens::Kill(m_Graphic.Get());
}

void RecommendClickButton::OnClear() {
    engine::Tweens::Kill(m_Graphic.Get());
}

}  // namespace core
