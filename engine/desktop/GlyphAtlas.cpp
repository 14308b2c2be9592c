/*
 * Renders characters with FreeType on first request, packs them left to right in rows of one
 * texture, and answers later requests from a map keyed by path, character and clamped size. Get
 * takes the face from Library, writes the bitmap at the current packing position and uploads it,
 * creating the texture if it does not exist yet. Uploading and texture creation need a current GL
 * context.
 */
#include "engine/desktop/GlyphAtlas.h"

#include <GL/glew.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {

struct GlyphAtlas::Library {
    FT_Library library = nullptr;                 // FreeType instance
    std::map<std::string, FT_Face> faces;         // by file path; null when unreadable

    ~Library() {
        // Faces go first: FT_Done_FreeType also destroys the faces still open, so closing one
        // afterwards would free it twice.
        for (auto& [path, face] : faces)
            if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    FT_Face Face(const std::string& path) {
        auto it = faces.find(path);
        if (it != faces.end()) return it->second;
        FT_Face face = nullptr;
        if (!library || path.empty() || FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            face = nullptr;
            Debug::LogWarning("Renderer: a font file could not be read; its text draws as boxes.");
        }
        // A failure is stored as null too, so a bad path is tried and warned about just once.
        faces.emplace(path, face);
        return face;
    }
};

GlyphAtlas::GlyphAtlas() : m_Library(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&m_Library->library) != 0) m_Library->library = nullptr;
}

GlyphAtlas::~GlyphAtlas() {
    if (m_Texture) glDeleteTextures(1, &m_Texture);
}

uint32_t GlyphAtlas::texture() {
    if (m_Texture == 0) {
        glGenTextures(1, &m_Texture);
        glBindTexture(GL_TEXTURE_2D, m_Texture);
        // Without data the texels would be undefined; zeros mean no coverage where nothing is
        // packed yet.
        const std::vector<uint8_t> clear(static_cast<size_t>(kSize) * kSize, 0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return m_Texture;
}

void GlyphAtlas::Reset() {
    m_Glyphs.clear();
    m_X = m_Y = 1;
    m_RowHeight = 0;
}

AtlasGlyph GlyphAtlas::Get(const std::string& fontPath, char32_t character, int pixelSize) {
    // Clamped before the key is built, so sizes 300 and 256 share one entry.
    pixelSize = std::clamp(pixelSize, 4, 256);
    const auto key = std::make_tuple(fontPath, character, pixelSize);
    if (auto it = m_Glyphs.find(key); it != m_Glyphs.end()) return it->second;

    AtlasGlyph glyph;
    FT_Face face = m_Library->Face(fontPath);
    if (!face || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_RENDER) != 0) {
        return glyph;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int w = static_cast<int>(bitmap.width);
    const int h = static_cast<int>(bitmap.rows);
    if (w > 0 && h > 0 && w < kSize - 2 && h < kSize - 2) {
        // With m_X at 1000, a 30 pixel glyph would need 1031 of 1024 columns, so it opens a new
        // row one pixel below the tallest glyph of this one.
        if (m_X + w + 1 > kSize) {
            m_X = 1;
            m_Y += m_RowHeight + 1;
            m_RowHeight = 0;
        }
        if (m_Y + h + 1 > kSize) Reset();
        // Bitmap rows lie pitch bytes apart, which may be more than w; they are copied tight to
        // match the unpack alignment of 1.
        std::vector<uint8_t> rows(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            std::copy_n(bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch, w, rows.begin() + y * w);
        glBindTexture(GL_TEXTURE_2D, texture());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, m_X, m_Y, w, h, GL_RED, GL_UNSIGNED_BYTE, rows.data());
        const float size = static_cast<float>(kSize);
        glyph = {static_cast<float>(m_X) / size, static_cast<float>(m_Y) / size, static_cast<float>(m_X + w) / size,
                 static_cast<float>(m_Y + h) / size, true};
        m_X += w + 1;
        m_RowHeight = std::max(m_RowHeight, h);
    }
    // Blank and oversized glyphs get here too and are remembered without ink; a failed load has
    // returned earlier and is tried again on the next call.
    m_Glyphs.emplace(key, glyph);
    return glyph;
}

}  // namespace engine
