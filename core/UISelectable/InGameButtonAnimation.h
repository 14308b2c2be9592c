#pragma once

#include "core/UISelectable/BaseUISelectableAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace core {

// In-race buttons: a press punches the scale up and back; an optional line shows the button's state.
class InGameButtonAnimation : public BaseUISelectableAnimation {
public:
    void OnNormal() override {}
    void OnHighlighted() override {}
    void OnPressed() override;
    void OnDisabled() override {}
    void OnClear() override;
    // Shows or hides the line.
    void SetUpLine(bool value);

    engine::Ref<engine::RectTransform> m_Graphic;  // what is scaled
    engine::Ref<engine::GameObject> m_Line;        // shown or hidden by SetUpLine
    float m_DurationClick = 0.1f;                  // seconds up to the highlight scale
    float m_DurationBack = 0.05f;                  // seconds back to (1, 1, 1)
    engine::Vector3 m_HighlightScale;              // top of the press punch
};

}  // namespace core
