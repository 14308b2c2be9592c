/*
 * Keeps two rects joined at one height by turning a marker's world position into an anchor
 * fraction, again after each canvas set-up and banner change. The base class runs first both
 * times, so the marker is measured after its work.
 */
#include "menus/Garage/GarageCanvasControllerListener.h"

#include "engine/ui/RectTransformUtility.h"

namespace menus {

void GarageCanvasControllerListener::SetUpCanvas() {
    TravionUICanvas::SetUpCanvas();
    UpdateFollow();
}

void GarageCanvasControllerListener::OnBannerUpdate(float height) {
    TravionUICanvas::OnBannerUpdate(height);
    UpdateFollow();
}

void GarageCanvasControllerListener::UpdateFollow() {
    const engine::Transform* point = m_BreakPoint.Get();
    if (!point) return;
    // The flow's UI camera sees a camera canvas; an overlay canvas stands in screen pixels.
    const engine::Canvas* own = GetCanvas();
    // With y at 0.4, the image's lower anchor and the background's upper anchor both become 0.4.
    const float y = engine::RectTransformUtility::WorldToViewportPoint(own ? own->eventCamera() : nullptr,
                                                                       point->position())
                        .y;
    if (engine::RectTransform* image = m_GarageImage.Get()) image->SetAnchorMin({0.0f, y});
    if (engine::RectTransform* background = m_BackgroundImage.Get()) background->SetAnchorMax({1.0f, y});
}

}  // namespace menus
