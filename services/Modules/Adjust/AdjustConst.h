#pragma once

#include <string_view>

namespace Morvik {

class AdjustConst {
public:
    static constexpr std::string_view DEBUG_TAG = "Adjust";  // log tag of the attribution module
};

}  // namespace Morvik
