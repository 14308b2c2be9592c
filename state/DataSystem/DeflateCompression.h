#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace state {

// Text as the Base64 of its raw-DEFLATE-compressed UTF-8 bytes.
class DeflateCompression {
public:
    // An empty text stays empty.
    static std::string Compress(std::string_view text);
    // An empty text stays empty; none when the text is no Base64 or no DEFLATE stream.
    static std::optional<std::string> Decompress(std::string_view text);
};

}  // namespace state
