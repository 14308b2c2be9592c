#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The street-racing intro.
class PopupTutorialStreetRacingChallengeElement final : public UIFlowElement {};

}  // namespace Travion
