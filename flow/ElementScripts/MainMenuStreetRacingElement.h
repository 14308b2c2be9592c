#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The street-racing menu.
class MainMenuStreetRacingElement final : public UIFlowElement {};

}  // namespace Travion
