#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The reward presentation.
class RewardElement final : public UIFlowElement {};

}  // namespace Travion
