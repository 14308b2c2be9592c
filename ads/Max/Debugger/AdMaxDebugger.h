#pragma once

#include "services/Core/Interface/IDebuggerCategory.h"

namespace Morvik::Advertisement::Max {

// Debug category of network A: opens the unit panel or the network's own mediation debugger.
// Named after the class in words ("Ad Max Debugger"); it has no fields.
class AdMaxDebugger : public IDebuggerCategory {
public:
    std::string Name() const override;
    std::vector<DebuggerButton> Buttons() const override;
    std::vector<DebuggerField> Fields() const override { return {}; }
};

}  // namespace Morvik::Advertisement::Max
