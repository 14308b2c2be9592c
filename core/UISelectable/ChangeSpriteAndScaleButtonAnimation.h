#pragma once

#include "core/UISelectable/CommonButtonAnimation.h"

namespace core {

// Behaves exactly as the common scale look.
class ChangeSpriteAndScaleButtonAnimation : public CommonButtonAnimation {};

}  // namespace core
