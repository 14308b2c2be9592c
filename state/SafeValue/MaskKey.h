#pragma once

#include <cstdint>

namespace state {

// A new mask key for the masked values: uniform over -10000 .. 9999.
int32_t DrawMaskKey();

}  // namespace state
