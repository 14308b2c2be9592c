#pragma once

#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The nitro challenge intro.
class PopupTutorialNitroChallengeElement final : public UIFlowElement {};

}  // namespace Travion
