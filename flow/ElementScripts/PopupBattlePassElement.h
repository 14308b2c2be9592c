#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The battle pass.
class PopupBattlePassElement final : public UIFlowElement {};

}  // namespace Travion
