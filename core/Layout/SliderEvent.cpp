/*
 * Forwards the pointer handlers' end-drag and click callbacks to two events without arguments, so
 * bound listeners get no pointer data.
 */
#include "core/Layout/SliderEvent.h"

namespace core {

void SliderEvent::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    onEndDrag.Raise();
}

void SliderEvent::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    onPointerClick.Raise();
}

}  // namespace core
