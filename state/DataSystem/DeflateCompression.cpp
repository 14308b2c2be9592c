/*
 * Packs text in two steps, compression and then Base64, which makes the binary result plain
 * characters. Decompress undoes them in reverse order.
 */
#include "state/DataSystem/DeflateCompression.h"

#include "platform/codec/Base64.h"
#include "platform/codec/Deflate.h"

namespace state {

std::string DeflateCompression::Compress(std::string_view text) {
    if (text.empty()) return {};
    return platform::Base64::Encode(platform::Deflate::Compress(text));
}

std::optional<std::string> DeflateCompression::Decompress(std::string_view text) {
    // Empty input is a success with an empty string, distinct from the nullopt of a failure.
    if (text.empty()) return std::string();
    const std::optional<std::string> bytes = platform::Base64::Decode(text);
    if (!bytes) return std::nullopt;
    return platform::Deflate::Decompress(*bytes);
}

}  // namespace state
