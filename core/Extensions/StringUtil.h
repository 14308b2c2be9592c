#pragma once

#include <string>
#include <string_view>

namespace core {

class StringUtil {
public:
    // Longer than maxLength characters: the first maxLength - 1 characters and "..."; else unchanged.
    static std::string EllipsisOverflow(const std::string& s, int maxLength);
    // The format text with value in place of each "{0}" ("{{" and "}}" stand for braces); a malformed
    // format is logged and answered unchanged.
    static std::string FormatWith(std::string_view format, std::string_view value);
};

}  // namespace core
