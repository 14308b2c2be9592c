#pragma once

#include "flow/Runtime/Elements/TravionElement.h"

namespace Travion {

// The loading screen scene.
class LoadingElement final : public TravionElement {};

}  // namespace Travion
