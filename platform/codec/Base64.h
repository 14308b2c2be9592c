#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Standard Base64 (RFC 4648 alphabet, '=' padding), as C#'s Convert reads and writes it.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // White space is skipped; anything else outside the alphabet, or a wrong length or padding, fails.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace platform
