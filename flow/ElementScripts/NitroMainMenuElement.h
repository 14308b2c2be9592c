#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The nitro-challenge menu.
class NitroMainMenuElement final : public UIFlowElement {};

}  // namespace Travion
