#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The street-racing result.
class PopupStreetRacingCompletedElement final : public UIFlowElement {};

}  // namespace Travion
