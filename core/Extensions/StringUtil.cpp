/*
 * Shortens long texts and fills a value into format texts.
 */
#include "core/Extensions/StringUtil.h"

#include <fmt/format.h>

#include "engine/log/Debug.h"

namespace core {

std::string StringUtil::EllipsisOverflow(const std::string& s, int maxLength) {
    if (maxLength < 1 || static_cast<int>(s.size()) <= maxLength) return s;
    // With a maxLength of 5, "abcdefgh" becomes "abcd...", so the result can be longer than
    // maxLength.
    return s.substr(0, static_cast<size_t>(maxLength - 1)) + "...";
}

std::string StringUtil::FormatWith(std::string_view format, std::string_view value) {
    try {
        // The format is known only at run time, so its errors arrive as exceptions.
        return fmt::format(fmt::runtime(format), value);
    } catch (const fmt::format_error&) {
        engine::Debug::LogError("Invalid format text: " + std::string(format));
        return std::string(format);
    }
}

}  // namespace core
