#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The battle-pass offer.
class PopupPurchaseBattlePassElement final : public UIFlowElement {};

}  // namespace Travion
