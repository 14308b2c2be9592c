#include "core/Extensions/StringUtil.h"

namespace core {

std::string StringUtil::EllipsisOverflow(const std::string& s, int maxLength) {
    if (maxLength < 1 || static_cast<int>(s.size()) <= maxLength) return s;
    return s.substr(0, static_cast<size_t>(maxLength - 1)) + "...";
}

}  // namespace core
