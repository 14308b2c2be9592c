#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The tutorial focus overlay.
class GameTutorialElement final : public UIFlowElement {};

}  // namespace Travion
