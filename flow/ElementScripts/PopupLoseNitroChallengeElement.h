#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The lost nitro challenge.
class PopupLoseNitroChallengeElement final : public UIFlowElement {};

}  // namespace Travion
