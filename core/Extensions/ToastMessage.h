#pragma once

#include <string_view>

namespace core {

// The platform's short toast.
class ToastMessage {
public:
    static void Show(std::string_view message);
};

}  // namespace core
