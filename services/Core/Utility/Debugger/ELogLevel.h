#pragma once

#include <cstdint>

namespace Morvik {

// How much the SDK log lets through; a higher value lets more through.
enum class ELogLevel : int32_t { Error = 0, Warning = 1, Info = 2, Silly = 3 };

}  // namespace Morvik
