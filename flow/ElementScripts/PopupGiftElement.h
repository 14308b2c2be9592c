#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The progress gift.
class PopupGiftElement final : public UIFlowElement {};

}  // namespace Travion
