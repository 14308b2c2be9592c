#pragma once

#include <cstdint>

namespace state {

// How a record asks to be stored. The store writes plain indented JSON whatever the mode.
enum class FileSystemMode : int32_t { NORMAL = 0, CRYPTOGRAPHY = 1, COMPRESSION = 2, BOTH = 3 };

}  // namespace state
