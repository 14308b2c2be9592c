#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The knock-out renew offer.
class PopupRenewKnockOutElement final : public UIFlowElement {};

}  // namespace Travion
