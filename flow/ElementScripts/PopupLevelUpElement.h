#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The level-up popup.
class PopupLevelUpElement final : public UIFlowElement {};

}  // namespace Travion
