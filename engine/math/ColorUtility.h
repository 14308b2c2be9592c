#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// Colour to and from HTML text, as rich text and data files write it.
struct ColorUtility {
    // Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (alpha defaults to opaque) or a colour name such as
    // "red" or "orange" (any letter case); anything else gives none.
    static std::optional<Color> TryParseHtmlString(std::string_view text);
    // "RRGGBB" in upper-case hex, without '#'.
    static std::string ToHtmlStringRGB(Color color);
    // "RRGGBBAA" in upper-case hex, without '#'.
    static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace engine
