#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The garage.
class GarageElement final : public UIFlowElement {};

}  // namespace Travion
