#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The pre-race booster suggestion.
class PopupSuggestElement final : public UIFlowElement {};

}  // namespace Travion
