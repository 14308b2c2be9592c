#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Keeps its rect at an aspect ratio (width / height), from its own width or height or against its parent.
class AspectRatioFitter : public Component, public ILayoutSelfController, public IRectTransformListener {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode() const { return m_Mode; }
    void SetAspectMode(AspectMode mode);
    float aspectRatio() const { return m_AspectRatio; }
    // Ratios that are not positive are raised to 0.001.
    void SetAspectRatio(float ratio);

    void SetLayoutHorizontal() override { UpdateRect(); }
    void SetLayoutVertical() override { UpdateRect(); }
    void OnRectTransformDimensionsChange() override { UpdateRect(); }
    void OnEnable() override { UpdateRect(); }
    void OnTransformParentChanged() override { UpdateRect(); }

private:
    void UpdateRect();

    AspectMode m_Mode = AspectMode::None;  // what drives the size
    float m_AspectRatio = 1.0f;            // width / height
    bool m_Updating = false;               // inside UpdateRect
};

}  // namespace engine
