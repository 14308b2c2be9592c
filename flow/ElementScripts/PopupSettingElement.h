#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The settings.
class PopupSettingElement final : public UIFlowElement {};

}  // namespace Travion
