/*
 * Extends the canvas set-up with an event, raised after the base has assigned the sorting order.
 */
#include "flow/Runtime/Components/TravionUICanvasCallbackEvent.h"

namespace Travion {

void TravionUICanvasCallbackEvent::SetUpCanvas() {
    TravionUICanvasOnKeyBack::SetUpCanvas();
    if (element) onCanvasUpdate.Raise(element->currentSortingOrder);
}

}  // namespace Travion
