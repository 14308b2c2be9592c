#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The rate-the-game popup.
class PopupRateElement final : public UIFlowElement {};

}  // namespace Travion
