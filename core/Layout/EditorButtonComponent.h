#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace core {

// Carries the number of editor-time inspector buttons; it does nothing at run time.
class EditorButtonComponent : public engine::Component {
public:
    int32_t buttonNumber = 1;  // inspector buttons offered
};

}  // namespace core
