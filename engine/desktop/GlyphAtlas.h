#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace engine {

// Where a glyph's coverage sits in the atlas, in texture coordinates (v grows downwards: v0 is the
// glyph's top row).
struct AtlasGlyph {
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
    bool ink = false;  // has coverage (a space has none)
};

// Glyph coverage rendered with FreeType at the size it is drawn, packed in rows into one
// single-channel texture. A full atlas starts over.
class GlyphAtlas {
public:
    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph of a code point from a font file at a pixel size; none with ink when the file or
    // glyph is missing.
    AtlasGlyph Get(const std::string& fontPath, char32_t character, int pixelSize);
    uint32_t texture();

    static constexpr int kSize = 1024;  // atlas width and height in pixels

private:
    struct Library;
    void Reset();

    std::unique_ptr<Library> m_Library;                            // FreeType and its faces
    std::map<std::tuple<std::string, char32_t, int>, AtlasGlyph> m_Glyphs;  // packed so far
    uint32_t m_Texture = 0;  // GL texture
    int m_X = 1;             // next free column in the current row
    int m_Y = 1;             // top of the current row
    int m_RowHeight = 0;     // tallest glyph in the current row
};

}  // namespace engine
