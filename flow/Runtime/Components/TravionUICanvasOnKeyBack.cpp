/*
 * Replaces the back key's direct release with an optional release followed by an event.
 */
#include "flow/Runtime/Components/TravionUICanvasOnKeyBack.h"

namespace Travion {

void TravionUICanvasOnKeyBack::OnKeyBack() {
    if (useDefaultKeyBack) ReleaseCanvas();
    onKeyBack.Raise();
}

}  // namespace Travion
