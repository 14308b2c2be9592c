#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace core {

// Tells when the player lets go of a slider or taps it.
class SliderEvent : public engine::Component,
                    public engine::IEndDragHandler,
                    public engine::IPointerClickHandler {
public:
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    engine::Event<> onEndDrag;       // editor-bound
    engine::Event<> onPointerClick;  // editor-bound
};

}  // namespace core
