/*
 * Plays a press as a two-step scale sequence on the graphic, always ending at (1, 1, 1) rather
 * than at the scale it had before.
 */
#include "core/UISelectable/InGameButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace core {

void InGameButtonAnimation::OnPressed() {
    engine::RectTransform* graphic = m_Graphic.Get();
    // A second press can arrive while the first punch still runs; ending the old tweens first
    // keeps two from driving the same scale.
    engine::Tweens::Kill(graphic);
    engine::Tweens::NewSequence()
        .Append(engine::TweenScale(graphic, m_HighlightScale, m_DurationClick))
        .Append(engine::TweenScale(graphic, engine::Vector3::one(), m_DurationBack))
        .SetUpdate(true);
}

void InGameButtonAnimation::OnClear() {
    engine::Tweens::Kill(m_Graphic.Get());
}

void InGameButtonAnimation::SetUpLine(bool value) {
    if (engine::GameObject* line = m_Line.Get()) line->SetActive(value);
}

}  // namespace core
