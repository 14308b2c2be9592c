/*
 * Turns bytes into Base64 text and back by regrouping 24 bits at a time: three bytes become four
 * symbols of six bits. Encode looks symbols up in kAlphabet, and Decode uses the reverse table
 * built from it at compile time, so the two directions cannot drift apart.
 */
#include "platform/codec/Base64.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    // -1 marks a byte outside the alphabet; '=' is among them, so padding in the middle of a text
    // fails in Decode.
    for (auto& entry : table) entry = -1;
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr std::array<int8_t, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 symbols.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts to uint8_t keep bytes from 0x80 up from being sign-extended over their
        // neighbours. "Man" gives 0x4D616E, which splits into 19, 22, 5 and 46: "TWFu".
        const uint32_t n = static_cast<uint8_t>(bytes[i]) << 16 | static_cast<uint8_t>(bytes[i + 1]) << 8 |
                           static_cast<uint8_t>(bytes[i + 2]);
        out += kAlphabet[n >> 18];
        out += kAlphabet[n >> 12 & 63];
        out += kAlphabet[n >> 6 & 63];
        out += kAlphabet[n & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left, and the missing ones count as zero bits: "M" gives "TQ==" and
        // "Ma" gives "TWE=".
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        if (rest == 2) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        out += kAlphabet[n >> 18];
        out += kAlphabet[n >> 12 & 63];
        out += rest == 2 ? kAlphabet[n >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        symbols += c;
    }
    if (symbols.size() % 4 != 0) return std::nullopt;
    // At most two '=' are taken as padding; a third one reaches the table and fails.
    size_t padding = 0;
    while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=') ++padding;
    std::string out;
    out.reserve(symbols.size() / 4 * 3);
    uint32_t bits = 0;
    int count = 0;
    for (size_t i = 0; i < symbols.size() - padding; ++i) {
        const int8_t value = kReverse[static_cast<uint8_t>(symbols[i])];
        if (value < 0) return std::nullopt;
        bits = bits << 6 | static_cast<uint32_t>(value);
        if (++count == 4) {
            out += static_cast<char>(bits >> 16);
            out += static_cast<char>(bits >> 8 & 0xff);
            out += static_cast<char>(bits & 0xff);
            bits = 0;
            count = 0;
        }
    }
    // The length is a multiple of 4 and padding is at most 2, so 0, 2 or 3 symbols remain here.
    // Three hold 18 bits: two bytes and two spare bits that are dropped.
    if (count == 3) {
        out += static_cast<char>(bits >> 10);
        out += static_cast<char>(bits >> 2 & 0xff);
    } else if (count == 2) {
        // Two symbols hold 12 bits, of which the top 8 are the byte: "TQ" gives 19 << 6 | 16 =
        // 1232, and 1232 >> 4 = 77, "M".
        out += static_cast<char>(bits >> 4);
    }
    return out;
}

}  // namespace platform
