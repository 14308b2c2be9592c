#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The VIP car offer.
class PopupPurchaseVipCarElement final : public UIFlowElement {};

}  // namespace Travion
