#pragma once

#include "engine/core/Component.h"

namespace engine {

// A camera's motion blur: the image is smeared toward the view centre while the component is enabled.
// The fade is its strength; the blur distance is how far the smear reaches, as a fraction of the screen.
// Setting the fade derives the distance from it; both can also be set as they are. Headless it only holds
// its settings.
class MotionBlur : public Component {
public:
    float fade() const { return m_Fade; }
    // Negative fades count as 0; the distance becomes the fade (at most 1) times the longest distance.
    void SetFade(float fade);
    // Sets both as given (negative values count as 0), without deriving one from the other.
    void SetFadeAndBlurDistance(float fade, float blurDistance);
    float blurDistance() const { return m_BlurDistance; }
    float maxBlurDistance() const { return m_MaxBlurDistance; }
    // The distance at a fade of 1 and beyond; negative values count as 0.
    void SetMaxBlurDistance(float distance);

private:
    float m_Fade = 0.0f;              // strength, 0 = no blur
    float m_BlurDistance = 0.0f;      // reach of the smear, screen fraction
    float m_MaxBlurDistance = 0.08f;  // reach at full fade
};

}  // namespace engine
