/*
 * Passes the touch area's drag events on to the linked preview, which does the orbiting; without a
 * linked preview the drags are ignored.
 */
#include "menus/Garage/Preview/VehiclePreviewTouchArea.h"

#include "menus/Garage/Preview/VehiclePreview.h"

namespace menus {

void VehiclePreviewTouchArea::OnBeginDrag(engine::PointerEventData& eventData) {
    if (m_Preview) m_Preview->UIBeginDrag(eventData);
}

void VehiclePreviewTouchArea::OnDrag(engine::PointerEventData& eventData) {
    if (m_Preview) m_Preview->UIDrag(eventData);
}

void VehiclePreviewTouchArea::OnEndDrag(engine::PointerEventData& eventData) {
    if (m_Preview) m_Preview->UIEndDrag(eventData);
}

}  // namespace menus
