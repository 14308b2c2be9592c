#pragma once

#include "services/Core/Interface/IDebuggerCategory.h"

namespace Morvik::Advertisement {

// Debug category of the registered ad service: readiness read-outs, show buttons and forced
// "not ready" reports. The buttons bypass the ad policy (no cool-down, no shield).
class AdServiceDebugger : public IDebuggerCategory {
public:
    std::string Name() const override { return "AdService"; }
    std::vector<DebuggerButton> Buttons() const override;
    std::vector<DebuggerField> Fields() const override;
};

}  // namespace Morvik::Advertisement
