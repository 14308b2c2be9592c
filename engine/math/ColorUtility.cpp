/*
 * Reads colours from text and writes them back as hex. Parsing takes one of two routes: a leading
 * '#' commits the text to ParseHex, with no fallback to names, and other text is looked up in the
 * name table. Both routes build a Color32 first, and so does writing, so a parsed colour writes
 * back the same bytes.
 */
#include "engine/math/ColorUtility.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

// Rich text colour names and their RGB values.
constexpr std::array<std::pair<std::string_view, uint32_t>, 22> kNamedColors{{
    {"aqua", 0x00FFFF},   {"black", 0x000000},     {"blue", 0x0000FF},    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xFFA500},
    {"purple", 0x800080}, {"red", 0xFF0000},       {"silver", 0xC0C0C0},  {"teal", 0x008080},
    {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
}};

// Returns -1 for a character that is not a hex digit, which ParseHex takes as failure.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Touches ASCII letters only, so name matching doesn't depend on the locale.
char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view x, std::string_view y) {
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
        if (ToLower(x[i]) != ToLower(y[i])) return false;
    }
    return true;
}

// Hex digits after '#': one digit per channel (doubled, "F" = "FF") or two.
std::optional<Color> ParseHex(std::string_view digits) {
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    // Short forms have one digit per channel, so n / width is the channel count, 3 or 4, in either
    // form.
    const size_t width = n <= 4 ? 1 : 2;
    // Alpha starts opaque and is overwritten only when a fourth channel was given.
    std::array<uint8_t, 4> channels{0, 0, 0, 255};
    for (size_t c = 0; c < n / width; ++c) {
        int value = 0;
        for (size_t k = 0; k < width; ++k) {
            const int d = HexDigit(digits[c * width + k]);
            if (d < 0) return std::nullopt;
            value = value * 16 + d;
        }
        // Times 17 doubles the digit: 'A' is 10 and becomes 170, which is 0xAA.
        channels[c] = static_cast<uint8_t>(width == 1 ? value * 17 : value);
    }
    return Color(Color32(channels[0], channels[1], channels[2], channels[3]));
}

}  // namespace

std::optional<Color> ColorUtility::TryParseHtmlString(std::string_view text) {
    if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
    // The names have their own values, which can differ from the Color constants: "green" is
    // 0x008000 here, while Color::green() has a full green channel.
    for (const auto& [name, rgb] : kNamedColors) {
        if (EqualsIgnoreCase(name, text)) {
            return Color(Color32(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                 static_cast<uint8_t>(rgb), 255));
        }
    }
    return std::nullopt;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
    // Color32 clamps and rounds, so each channel fits two digits; a channel of 2.0 is written as
    // FF.
    const Color32 c(color);
    return fmt::format("{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    const Color32 c(color);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

}  // namespace engine
