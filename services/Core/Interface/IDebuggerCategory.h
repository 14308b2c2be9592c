#pragma once

#include <string>
#include <vector>

#include "services/Core/Interface/DebuggerButton.h"
#include "services/Core/Interface/DebuggerField.h"

namespace Morvik {

// A panel of the SDK debug canvas; buttons and fields are read afresh at every drawing.
class IDebuggerCategory {
public:
    virtual ~IDebuggerCategory() = default;
    virtual std::string Name() const = 0;
    virtual std::vector<DebuggerButton> Buttons() const = 0;
    virtual std::vector<DebuggerField> Fields() const = 0;
};

}  // namespace Morvik
