#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextInfo.h"

namespace engine {

// How a block of text is laid out in a rectangle.
struct TextSettings {
    Rect rect;                     // local-space rectangle
    float horizontalAlign = 0.0f;  // 0 left, 0.5 centre, 1 right
    float verticalAlign = 0.0f;    // 0 top, 0.5 middle, 1 bottom
    bool wordWrap = true;          // break lines at the rect's width
    bool truncate = false;         // hide lines below the rect
    float lineSpacing = 1.0f;      // multiplier of the font's line height
    Color color = Color::white();  // colour of untagged characters
    float alpha = 1.0f;            // multiplies every vertex alpha
};

// An inline sprite as the sprite asset resolves it.
struct InlineSprite {
    int index = -1;       // position in the asset
    float aspect = 1.0f;  // width / height
};
// Resolves a sprite element; none when the asset has no such sprite (it then takes room but draws nothing).
using SpriteAspectLookup = std::function<std::optional<InlineSprite>(const RichTextElement&)>;

// Lays out parsed text: shapes runs with the font, breaks lines, aligns them and writes the
// per-character info and quads.
class TextGenerator {
public:
    // Lays out into info; buffers are reused between calls.
    void Generate(const std::vector<RichTextElement>& elements, const Font& font,
                  const TextSettings& settings, const SpriteAspectLookup& sprites, TextInfo& info);
    // Width and height of the text laid out at the given width (no limit when not positive or wrap is off).
    Vector2 Measure(const std::vector<RichTextElement>& elements, const Font& font, float width,
                    bool wordWrap, float lineSpacing, const SpriteAspectLookup& sprites);

private:
    struct Glyph {
        float advance = 0.0f;                              // pen movement
        float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;  // ink box from the pen on the baseline
        bool ink = false;                                  // draws something
        int spriteIndex = -1;                              // resolved sprite
    };
    struct Line {
        int first = 0;       // first element
        int end = 0;         // one past the last
        float width = 0.0f;  // advance without trailing spaces
        float ascender = 0.0f;
        float descender = 0.0f;
        float height = 0.0f;  // line advance
    };
    void ShapeAll(const std::vector<RichTextElement>& elements, const Font& font,
                  const SpriteAspectLookup& sprites);
    void BreakLines(const std::vector<RichTextElement>& elements, const Font& font, float width, bool wrap,
                    float lineSpacing);

    std::vector<Glyph> m_Glyphs;        // one per element
    std::vector<Line> m_Lines;          // current layout
    std::vector<ShapedGlyph> m_Shaped;  // shaping output
    std::u32string m_Run;               // one style run
    std::vector<bool> m_Seen;           // characters of the run whose first glyph is placed
};

}  // namespace engine
