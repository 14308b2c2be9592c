#pragma once

#include "engine/core/Event.h"
#include "flow/Runtime/Components/TravionUICanvas.h"

namespace Travion {

// A screen canvas whose back key fires an editor event, releasing the screen only when asked to.
class TravionUICanvasOnKeyBack : public TravionUICanvas {
public:
    engine::Event<> onKeyBack;       // editor event
    bool useDefaultKeyBack = false;  // also release the screen

    void OnKeyBack() override;
};

}  // namespace Travion
