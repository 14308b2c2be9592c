#pragma once

#include "core/UISelectable/BaseUISelectableAnimation.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace core {

// Press look by scale: Highlighted (also the press look) scales up, Normal scales back; a recommended
// button pulses for attention while it shows Normal. Tweens run on real time, tagged with m_ID.
class CommonButtonAnimation : public BaseUISelectableAnimation {
public:
    void Awake() override;
    void SetIsHighlight(bool value) override;

    void OnNormal() override;
    void OnHighlighted() override;
    void OnPressed() override {}
    void OnDisabled() override {}
    void OnClear() override;

    engine::Ref<engine::RectTransform> m_Graphic;  // what is scaled
    float m_DurationClick = 0.1f;                  // seconds to the highlight scale
    float m_DurationBack = 0.05f;                  // seconds back to the original scale
    engine::Vector3 m_HighlightScale;              // scale of the Highlighted look
    engine::Vector3 m_OriginalScale{1, 1, 1};      // scale of the Normal look

protected:
    int m_ID = 0;             // tween id: the component's instance id
    bool m_OnNormal = false;  // the Normal look is current

private:
    // The endless attention pulse, scales as multiples of the original one.
    void PlayAttentionPulse();
};

}  // namespace core
