#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The mode choice of the challenges.
class PopupChallengeElement final : public UIFlowElement {};

}  // namespace Travion
