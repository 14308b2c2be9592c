#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The in-race HUD.
class UIInGameElement final : public UIFlowElement {};

}  // namespace Travion
