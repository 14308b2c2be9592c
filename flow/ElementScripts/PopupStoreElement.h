#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The store.
class PopupStoreElement final : public UIFlowElement {};

}  // namespace Travion
