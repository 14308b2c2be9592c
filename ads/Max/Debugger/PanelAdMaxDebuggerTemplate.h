#pragma once

#include "engine/core/Prefab.h"

namespace Morvik::Advertisement::Max {

// The look of network A's unit panel, in the SDK's debug style: a header with the close button, the show
// buttons, and a column of unit rows per format.
class PanelAdMaxDebuggerTemplate {
public:
    static engine::Prefab Panel();
    static engine::Prefab UnitRow();
    // Puts the panel template into the resources under "PanelAdMaxDebugger".
    static void RegisterResource();
};

}  // namespace Morvik::Advertisement::Max
