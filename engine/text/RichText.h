#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// One element of parsed text: a character with its style, or an inline sprite.
struct RichTextElement {
    char32_t character = 0;  // code point (U+FFFC for a sprite)
    float size = 0.0f;       // font size in canvas units
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;  // from a colour tag; none uses the text's colour
    int spriteIndex = -1;        // <sprite=N> or <sprite index=N>
    std::string spriteName;      // <sprite name="x">
    bool isSprite() const { return spriteIndex >= 0 || !spriteName.empty(); }
};

// Reads UTF-8 text with the tags <color=#RRGGBB[AA]> or <color=name>, <b>, <i>, <size=N> and
// <size=Npt> (canvas units), <size=N%>, <size=+N>/<size=-N>, their closing tags, <br> and <sprite=N> /
// <sprite name="x">.
// A tag that is not understood stays as text. Invalid UTF-8 bytes read as U+FFFD.
class RichText {
public:
    static void Parse(std::string_view text, float baseSize, bool richText,
                      std::vector<RichTextElement>& out);
    // Decodes UTF-8 into code points.
    static std::u32string Decode(std::string_view text);
};

}  // namespace engine
