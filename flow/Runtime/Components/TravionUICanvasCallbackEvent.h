#pragma once

#include "engine/core/Event.h"
#include "flow/Runtime/Components/TravionUICanvasOnKeyBack.h"

namespace Travion {

// A screen canvas that tells an editor event its stacked sorting order after each set-up.
class TravionUICanvasCallbackEvent : public TravionUICanvasOnKeyBack {
public:
    engine::Event<int> onCanvasUpdate;  // editor event, with the element's sorting order

protected:
    void SetUpCanvas() override;
};

}  // namespace Travion
