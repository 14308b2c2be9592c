#pragma once

#include <string>

namespace core {

class StringUtil {
public:
    // Longer than maxLength characters: the first maxLength - 1 characters and "..."; else unchanged.
    static std::string EllipsisOverflow(const std::string& s, int maxLength);
};

}  // namespace core
