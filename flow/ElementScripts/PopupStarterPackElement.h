#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The starter pack.
class PopupStarterPackElement final : public UIFlowElement {};

}  // namespace Travion
