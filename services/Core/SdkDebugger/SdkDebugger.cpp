/*
 * Forwards the request to the canvas and keeps no state.
 */
#include "services/Core/SdkDebugger/SdkDebugger.h"

#include "services/Core/SdkDebugger/CanvasSdkDebugger.h"

namespace Morvik {

void SdkDebugger::Show() {
    CanvasSdkDebugger::ShowVisualizer();
}

}  // namespace Morvik
