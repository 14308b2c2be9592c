#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

// Sets its canvas's scale factor from the screen size.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    // Canvases keep the scaler they found; adding or destroying one tells them to look again.
    CanvasScaler();
    ~CanvasScaler() override;

    ScaleMode uiScaleMode() const { return m_ScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { m_ScaleMode = mode; }
    Vector2 referenceResolution() const { return m_ReferenceResolution; }
    // Sizes below 0.00001 are raised to it.
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode screenMatchMode() const { return m_MatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { m_MatchMode = mode; }
    // 0 matches the width, 1 the height; clamped to [0, 1].
    float matchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float match);
    // Matches the width on screens narrower than the reference resolution, else the height.
    void MatchWidthOrHeightToScreen();
    // The factor of the constant pixel size mode.
    float scaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float factor) { m_ScaleFactor = factor; }
    float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { m_ReferencePixelsPerUnit = value; }

    // The factor the current screen gives.
    float ComputeScaleFactor() const;
    // Writes the factor to the canvas on the same object.
    void Handle();

    void OnEnable() override { Handle(); }

private:
    ScaleMode m_ScaleMode = ScaleMode::ConstantPixelSize;  // how the factor is found
    Vector2 m_ReferenceResolution{800.0f, 600.0f};         // design resolution
    ScreenMatchMode m_MatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_Match = 0.0f;                     // width 0 .. height 1
    float m_ScaleFactor = 1.0f;               // constant pixel size factor
    float m_ReferencePixelsPerUnit = 100.0f;  // sprite pixels per unit
};

}  // namespace engine
