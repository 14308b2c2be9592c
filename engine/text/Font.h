#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Vertical metrics of a font, per unit of font size.
struct FontMetrics {
    float ascender = 0.928f;    // above the baseline
    float descender = -0.236f;  // below the baseline (negative)
    float lineHeight = 1.164f;  // baseline to baseline
};

// One shaped glyph, per unit of font size (multiply by the size in pixels).
struct ShapedGlyph {
    uint32_t cluster = 0;  // index of the code point it came from
    float advance = 0.0f;  // pen movement
    float offsetX = 0.0f;  // shift from the pen
    float offsetY = 0.0f;
    float bearingX = 0.0f;  // ink box left, from the pen
    float bearingY = 0.0f;  // ink box top, above the baseline
    float width = 0.0f;     // ink box size
    float height = 0.0f;
};

// A typeface, regular with an optional bold face, shaped with HarfBuzz over FreeType. When its file
// cannot be read it estimates glyph widths, so text still measures and lays out.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Loads a font file (and optionally its bold face); a missing file gives an estimating font.
    static std::shared_ptr<Font> Load(const std::string& path, const std::string& boldPath = {});
    // DejaVu Sans, looked up in the usual font folders; shared.
    static std::shared_ptr<Font> Default();
    // The path of a font file under the system font folders (or $RACER_FONT_DIR), empty when absent.
    static std::string FindFontFile(std::string_view fileName);

    const std::string& name() const { return m_Name; }
    // True when no font file could be read and widths are estimated.
    bool isEstimated() const;
    bool hasBoldFace() const;
    FontMetrics metrics() const { return m_Metrics; }
    // Shapes code points (no line breaks) into glyphs; ligatures are off so each code point keeps its glyph.
    void Shape(std::u32string_view text, bool bold, std::vector<ShapedGlyph>& out) const;

private:
    struct Face;
    Font();
    void Estimate(std::u32string_view text, bool bold, std::vector<ShapedGlyph>& out) const;

    std::string m_Name;               // file name or "estimate"
    FontMetrics m_Metrics;            // of the regular face
    std::unique_ptr<Face> m_Regular;  // null when estimating
    std::unique_ptr<Face> m_Bold;     // null without a bold face
};

}  // namespace engine
