#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Raw DEFLATE streams (no zlib or gzip header), over zlib.
class Deflate {
public:
    static std::string Compress(std::string_view bytes);
    // Fails on a malformed or truncated stream, or when the output would pass `maxBytes`.
    static std::optional<std::string> Decompress(std::string_view compressed, size_t maxBytes = 64u << 20);
};

}  // namespace platform
