#pragma once

#include "engine/ui/Canvas.h"
#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The seven-day daily bonus.
class PopupDailyBonusElement final : public UIFlowElement {
public:
    // The payload of its add.
    struct ActiveData {
        engine::Ref<engine::Canvas> financeCanvas;  // the currency bar raised above it; none from the garage
        bool isClick = false;                       // opened by the player rather than automatically
    };
};

}  // namespace Travion
