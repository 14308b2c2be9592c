#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The result of a normal race.
class LevelCompletedElement final : public UIFlowElement {};

}  // namespace Travion
