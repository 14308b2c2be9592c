#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The car offer.
class PopupOfferCarElement final : public UIFlowElement {};

}  // namespace Travion
