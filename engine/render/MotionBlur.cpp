/*
 * Clamps and stores the blur settings; a fade of 0.5 with the default longest distance gives 0.5 *
 * 0.08 = 0.04.
 */
#include "engine/render/MotionBlur.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

void MotionBlur::SetFade(float fade) {
    m_Fade = std::max(fade, 0.0f);
    m_BlurDistance = Mathf::Clamp01(m_Fade) * m_MaxBlurDistance;
}

void MotionBlur::SetFadeAndBlurDistance(float fade, float blurDistance) {
    m_Fade = std::max(fade, 0.0f);
    m_BlurDistance = std::max(blurDistance, 0.0f);
}

void MotionBlur::SetMaxBlurDistance(float distance) {
    // The current blur distance stays until the next SetFade.
    m_MaxBlurDistance = std::max(distance, 0.0f);
}

}  // namespace engine
