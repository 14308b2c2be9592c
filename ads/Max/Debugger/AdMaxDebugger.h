#pragma once

#include "services/Core/SdkDebugger/DebuggerCategoryT.h"

namespace Morvik::Advertisement::Max {

// Debug category of network A ("Ad Max Debugger"): opens the unit panel or the network's own
// mediation debugger. It has no fields.
class AdMaxDebugger : public DebuggerCategoryT<AdMaxDebugger> {
public:
    std::vector<DebuggerButton> Buttons() const override;
    std::vector<DebuggerField> Fields() const override { return {}; }
};

}  // namespace Morvik::Advertisement::Max
