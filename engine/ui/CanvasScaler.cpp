/*
 * Turns the screen's size or dpi into one scale factor and pushes it, with the reference pixels
 * per unit, to the root canvas on the same object. The setters only store values, so a change
 * reaches the canvas at the next Handle call. Construction and destruction both announce a canvas
 * change through GraphicRegistry.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRegistry.h"

namespace engine {

CanvasScaler::CanvasScaler() {
    GraphicRegistry::CanvasesChanged();
}

CanvasScaler::~CanvasScaler() {
    GraphicRegistry::CanvasesChanged();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // ComputeScaleFactor divides by both sizes, so neither may be zero.
    constexpr float kMin = 0.00001f;
    m_ReferenceResolution = {std::max(resolution.x, kMin), std::max(resolution.y, kMin)};
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_Match = Mathf::Clamp01(match);
}

void CanvasScaler::MatchWidthOrHeightToScreen() {
    const float screenAspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    m_Match = screenAspect < m_ReferenceResolution.x / m_ReferenceResolution.y ? 0.0f : 1.0f;
}

float CanvasScaler::ComputeScaleFactor() const {
    switch (m_ScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return m_ScaleFactor;
        case ScaleMode::ConstantPhysicalSize:
            return Screen::dpi() / Screen::kDefaultDpi;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    const float w = static_cast<float>(Screen::width()) / m_ReferenceResolution.x;
    const float h = static_cast<float>(Screen::height()) / m_ReferenceResolution.y;
    switch (m_MatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(w, h);
        case ScreenMatchMode::Shrink:
            return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space keeps opposite ratios balanced: w = 2 and h = 0.5 with a match of 0.5
    // give logs 1 and -1, so the factor is 2^0 = 1, where a plain average would give 1.25.
    const float logW = std::log2(w);
    const float logH = std::log2(h);
    return std::pow(2.0f, logW + (logH - logW) * m_Match);
}

void CanvasScaler::Handle() {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    canvas->SetScaleFactor(ComputeScaleFactor());
    canvas->SetReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
}

}  // namespace engine
