/*
 * Turns text into glyph advances and boxes measured in units of the font size. Load opens a
 * regular and an optional bold face, and Shape picks one of them, or falls back to Estimate when
 * no regular face could be opened. HarfBuzz shapes over a FreeType face held at one fixed pixel
 * size, and the results are divided by that size, so callers can scale them to any other. Glyphs
 * are appended to the caller's vector, which is not cleared here.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "engine/log/Debug.h"

namespace engine {

namespace {
// Faces are loaded at this pixel size; results are divided down to units of font size.
constexpr int kReferencePixels = 64;
// 64 * 64 = 4096 fixed-point steps make one font size, so an advance of 2048 becomes 0.5.
constexpr float kUnitsPerSize = 64.0f * kReferencePixels;  // 26.6 fixed point at the reference size
constexpr float kSyntheticBold = 0.04f;  // extra advance of a bold glyph without a bold face

FT_Library Library() {
    // Runs once for the process. A failed start is remembered as null, so the error is logged once
    // and each later Open returns null.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            Debug::LogError("Font: FreeType could not start; text widths are estimated.");
            return static_cast<FT_Library>(nullptr);
        }
        return lib;
    }();
    return library;
}
}  // namespace

struct Font::Face {
    FT_Face face = nullptr;         // the FreeType face
    hb_font_t* font = nullptr;      // HarfBuzz font over it
    hb_buffer_t* buffer = nullptr;  // reused shaping buffer

    // The HarfBuzz font holds its own reference to the FreeType face, so it is released first and
    // the face after it. The null checks let a partly opened Face be destroyed.
    ~Face() {
        if (buffer) hb_buffer_destroy(buffer);
        if (font) hb_font_destroy(font);
        if (face) FT_Done_Face(face);
    }

    static std::unique_ptr<Face> Open(const std::string& path) {
        FT_Library lib = Library();
        if (!lib || path.empty()) return nullptr;
        auto f = std::make_unique<Face>();
        if (FT_New_Face(lib, path.c_str(), 0, &f->face) != 0) {
            // Keeps the destructor from calling FT_Done_Face on a face that was never opened.
            f->face = nullptr;
            return nullptr;
        }
        // Must come before the HarfBuzz font is created, because that font takes its scale from
        // the face's current size. A width of 0 means the same as the height.
        FT_Set_Pixel_Sizes(f->face, 0, kReferencePixels);
        f->font = hb_ft_font_create_referenced(f->face);
        f->buffer = hb_buffer_create();
        return f;
    }

    FontMetrics Metrics() const {
        // Design units, unrounded, so metrics scale exactly with the size.
        const float em = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 2048.0f;
        // An ascender of 1536 on an em of 2048 gives 0.75. The descender keeps FreeType's sign,
        // which is normally negative for a depth below the baseline.
        return {static_cast<float>(face->ascender) / em, static_cast<float>(face->descender) / em,
                static_cast<float>(face->height) / em};
    }

    // Although const, this writes to the face's one shaping buffer, so two calls on the same face
    // must not overlap.
    void Shape(std::u32string_view text, float extraAdvance, std::vector<ShapedGlyph>& out) const {
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()),
                            static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
        // Picks script, direction and language from the buffer's contents, so it has to follow the
        // adding of the text; clearing the buffer has also reset these.
        hb_buffer_guess_segment_properties(buffer);
        // A value of 0 turns off standard, contextual and discretionary ligatures, so that pairs
        // such as "fi" are not merged into one glyph by them.
        static const std::array<hb_feature_t, 3> features = {
            hb_feature_t{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
            hb_feature_t{HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
            hb_feature_t{HB_TAG('d', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        };
        hb_shape(font, buffer, features.data(), static_cast<unsigned>(features.size()));
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned i = 0; i < count; ++i) {
            ShapedGlyph g;
            // The text was added as UTF-32, so a cluster is an index into it. Glyphs come in
            // visual order, so clusters run downwards in right-to-left text.
            g.cluster = info[i].cluster;
            g.advance = static_cast<float>(pos[i].x_advance) / kUnitsPerSize + extraAdvance;
            g.offsetX = static_cast<float>(pos[i].x_offset) / kUnitsPerSize;
            g.offsetY = static_cast<float>(pos[i].y_offset) / kUnitsPerSize;
            hb_glyph_extents_t ext{};
            if (hb_font_get_glyph_extents(font, info[i].codepoint, &ext)) {
                g.bearingX = static_cast<float>(ext.x_bearing) / kUnitsPerSize;
                g.bearingY = static_cast<float>(ext.y_bearing) / kUnitsPerSize;
                // The extra advance widens the box too, so a synthetic bold glyph grows along with
                // its spacing.
                g.width = static_cast<float>(ext.width) / kUnitsPerSize + extraAdvance;
                // HarfBuzz measures y upwards and gives the height from the top edge down as a
                // negative number; the minus makes it positive.
                g.height = -static_cast<float>(ext.height) / kUnitsPerSize;
            }
            out.push_back(g);
        }
    }
};

// Defined here, where Face is a complete type, so that the members that own faces can be
// destroyed.
Font::Font() = default;
Font::~Font() = default;

std::string Font::FindFontFile(std::string_view fileName) {
    namespace fs = std::filesystem;
    std::vector<fs::path> roots;
    if (const char* dir = std::getenv("RACER_FONT_DIR")) roots.emplace_back(dir);
    for (const char* d : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                          "/usr/share/fonts/TTF", "/usr/share/fonts", "/usr/local/share/fonts"})
        roots.emplace_back(d);
    // The error_code overloads report a missing or unreadable folder here instead of throwing, so
    // the search moves on to the next root.
    std::error_code ec;
    for (const fs::path& root : roots) {
        const fs::path direct = root / fileName;
        if (fs::is_regular_file(direct, ec)) return direct.string();
    }
    // Folders are searched in depth only after each root has been tried directly, so a file lying
    // directly in a later root wins over one nested in an earlier root.
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root, ec)) continue;
        for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec),
             end;
             !ec && it != end; it.increment(ec)) {
            if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path().string();
        }
    }
    return {};
}

std::shared_ptr<Font> Font::Load(const std::string& path, const std::string& boldPath) {
    std::shared_ptr<Font> font(new Font());
    font->m_Regular = Face::Open(path);
    // A font is returned even on failure: without a regular face it estimates, and the bold path
    // is not tried. A missing bold face is not logged, and Shape widens the regular one instead.
    if (!font->m_Regular) {
        Debug::LogWarning("Font: the font file could not be read; text widths are estimated.");
        font->m_Name = "estimate";
        return font;
    }
    font->m_Name = std::filesystem::path(path).filename().string();
    font->m_Metrics = font->m_Regular->Metrics();
    font->m_Bold = Face::Open(boldPath);
    return font;
}

std::shared_ptr<Font> Font::Default() {
    // Searched for and loaded on the first call, then shared by later callers.
    static const std::shared_ptr<Font> font =
        Load(FindFontFile("DejaVuSans.ttf"), FindFontFile("DejaVuSans-Bold.ttf"));
    return font;
}

bool Font::isEstimated() const {
    return !m_Regular;
}
bool Font::hasBoldFace() const {
    return m_Bold != nullptr;
}

void Font::Shape(std::u32string_view text, bool bold, std::vector<ShapedGlyph>& out) const {
    if (!m_Regular) {
        Estimate(text, bold, out);
    } else if (bold && m_Bold) {
        m_Bold->Shape(text, 0.0f, out);
    } else {
        m_Regular->Shape(text, bold ? kSyntheticBold : 0.0f, out);
    }
}

// Gives one glyph per character, with no kerning or combining. A plain "a" advances 0.6 with a box
// 0.5 wide; in bold that is 0.64 and 0.54.
void Font::Estimate(std::u32string_view text, bool bold, std::vector<ShapedGlyph>& out) const {
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        ShapedGlyph g;
        g.cluster = static_cast<uint32_t>(i);
        const bool narrow =
            c == U'i' || c == U'l' || c == U'j' || c == U'.' || c == U',' || c == U'\'' || c == U'!';
        const bool space = c == U' ' || c == U'\t';
        g.advance = (space ? 0.318f : narrow ? 0.28f : 0.6f) + (bold ? kSyntheticBold : 0.0f);
        // Spaces and tabs advance but get no box values, so they keep the defaults of ShapedGlyph.
        if (!space) {
            g.bearingX = 0.05f;
            g.bearingY = 0.73f;
            g.width = g.advance - 0.1f;
            g.height = 0.73f;
        }
        out.push_back(g);
    }
}

}  // namespace engine
