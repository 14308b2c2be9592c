#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The language choice.
class PopupLanguageElement final : public UIFlowElement {};

}  // namespace Travion
