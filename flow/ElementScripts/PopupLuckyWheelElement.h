#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The lucky wheel.
class PopupLuckyWheelElement final : public UIFlowElement {};

}  // namespace Travion
