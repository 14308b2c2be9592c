#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The flag (country) choice.
class SelectFlagElement final : public UIFlowElement {};

}  // namespace Travion
