#pragma once

#include "core/UISelectable/BaseUISelectableAnimation.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace core {

// A recommended button that keeps shaking while it shows Normal: 3 s wait, a 1.5 s scale shake, again.
class RecommendClickButton : public BaseUISelectableAnimation {
public:
    void OnNormal() override;
    void OnHighlighted() override;
    void OnPressed() override {}
    void OnDisabled() override;
    void OnClear() override;

    engine::Ref<engine::RectTransform> m_Graphic;  // what is scaled and shaken
    float m_DurationClick = 0.1f;                  // seconds to the highlight scale
    float m_DurationBack = 0.05f;                  // seconds back to the original scale
    float m_HighlightScale = 0.95f;                // uniform scale of the Highlighted look
    float m_OriginalScale = 1.0f;                  // uniform scale of the Normal look
    engine::Vector2 m_Strength{0.1f, 0.01f};       // shake strength in x and y

private:
    // Waits 3 s, shakes for 1.5 s, then starts over.
    void ShakeLoop();
};

}  // namespace core
