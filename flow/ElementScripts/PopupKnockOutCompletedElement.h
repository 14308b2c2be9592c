#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The knock-out result.
class PopupKnockOutCompletedElement final : public UIFlowElement {};

}  // namespace Travion
