#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// A notice, such as no connection.
class PopupNotificationElement final : public UIFlowElement {};

}  // namespace Travion
