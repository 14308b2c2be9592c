#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The nitro-challenge result.
class NitroLevelCompletedElement final : public UIFlowElement {};

}  // namespace Travion
