#pragma once

#include "flow/Runtime/Elements/TravionElement.h"

namespace Travion {

// The race scene.
class GamePlayElement final : public TravionElement {};

}  // namespace Travion
