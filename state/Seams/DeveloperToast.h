#pragma once

#include <string_view>

namespace state {

// Game state's toasts: developer messages at the toast's default point, risen 160 units. Until the menus
// install the toast they go to the log.
class DeveloperToast {
public:
    static constexpr float kOffset = 160.0f;

    static void Show(std::string_view text);
};

}  // namespace state
