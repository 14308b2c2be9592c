#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace menus {

class VehiclePreview;

// The preview's touch area: its drags orbit the preview.
class VehiclePreviewTouchArea : public engine::Component,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::Ref<VehiclePreview> m_Preview;  // what the drags turn
};

}  // namespace menus
