#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Sizes its own rect to the minimum or preferred size of its layout elements.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return m_Fit[0]; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return m_Fit[1]; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void OnEnable() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    FitMode m_Fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};  // per axis
};

}  // namespace engine
