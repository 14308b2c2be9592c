#pragma once

#include <cstdint>

namespace state {

// The three stats a body's upgrade steps raise.
enum class UpgradeType : int32_t {
    Speed = 0,
    Acceleration = 1,
    Handling = 2,
};

}  // namespace state
