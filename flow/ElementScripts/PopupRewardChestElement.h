#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The reward chest.
class PopupRewardChestElement final : public UIFlowElement {};

}  // namespace Travion
