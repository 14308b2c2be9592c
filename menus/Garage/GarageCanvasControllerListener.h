#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "flow/Runtime/Components/TravionUICanvas.h"

namespace menus {

// The garage screen's canvas: the 3D view's image and the panel background meet at the break point,
// also after a banner change. The back key is the screen controller's.
class GarageCanvasControllerListener : public Travion::TravionUICanvas {
public:
    void OnKeyBack() override {}
    void OnBannerUpdate(float height) override;
    // Moves both rects' shared edge to the break point's height on screen.
    void UpdateFollow();

    engine::Ref<engine::RectTransform> m_GarageImage;
    engine::Ref<engine::RectTransform> m_BackgroundImage;
    engine::Ref<engine::Transform> m_BreakPoint;

protected:
    void SetUpCanvas() override;
};

}  // namespace menus
