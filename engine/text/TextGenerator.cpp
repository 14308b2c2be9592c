/*
 * Turns parsed elements into positioned quads in three passes that share m_Glyphs and m_Lines.
 * ShapeAll gives each element an advance and an ink box, BreakLines groups elements into lines by
 * those advances, and Generate walks the lines with a pen and writes four vertices per element.
 * Measure runs the first two passes and is also the first step of Generate, so both agree on the
 * size. Elements, glyphs and output characters share one index throughout, and y grows upwards.
 * The working buffers are members, so one generator must not be used by two threads at once.
 */
#include "engine/text/TextGenerator.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kItalicSlant = 0.2f;  // x shift per unit of height above the baseline

bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}
bool IsNewline(char32_t c) {
    return c == U'\n';
}
// The no-break space draws nothing but is absent from IsBreakingSpace, so a line does not wrap at
// it, though it is still trimmed from the measured end of a line.
bool IsInvisible(char32_t c) {
    return IsBreakingSpace(c) || IsNewline(c) || c == U'\r' || c == U'\u00A0';
}
}  // namespace

void TextGenerator::ShapeAll(const std::vector<RichTextElement>& elements, const Font& font,
                             const SpriteAspectLookup& sprites) {
    const FontMetrics m = font.metrics();
    // Line breaks and carriage returns keep this zeroed glyph and so take no room.
    m_Glyphs.assign(elements.size(), Glyph{});
    size_t i = 0;
    while (i < elements.size()) {
        const RichTextElement& e = elements[i];
        if (e.isSprite()) {
            Glyph& g = m_Glyphs[i];
            const std::optional<InlineSprite> sprite = sprites ? sprites(e) : std::nullopt;
            // A sprite spans the font's full vertical extent: at size 20 with ascender 0.928 and
            // descender -0.236 it is 23.28 high, from -4.72 to 18.56. An unresolved one keeps a
            // square gap of that height.
            const float height = e.size * (m.ascender - m.descender);
            const float width = height * (sprite ? sprite->aspect : 1.0f);
            g.advance = width;
            g.x0 = 0.0f;
            g.x1 = width;
            g.y0 = e.size * m.descender;
            g.y1 = g.y0 + height;
            g.ink = sprite.has_value();
            g.spriteIndex = sprite ? sprite->index : -1;
            ++i;
            continue;
        }
        if (IsNewline(e.character) || e.character == U'\r') {
            ++i;
            continue;
        }
        // A run: consecutive characters of the same weight, up to a sprite or a line break.
        size_t end = i;
        // Size, colour and italics do not end a run: shaping is per unit of size and scaled per
        // element below, and the other two are applied in Generate. The element at i meets every
        // condition, so a run is never empty and i advances.
        m_Run.clear();
        while (end < elements.size() && !elements[end].isSprite() && !IsNewline(elements[end].character) &&
               elements[end].character != U'\r' && elements[end].bold == e.bold) {
            m_Run.push_back(elements[end].character);
            ++end;
        }
        m_Shaped.clear();
        font.Shape(m_Run, e.bold, m_Shaped);
        m_Seen.assign(end - i, false);
        for (const ShapedGlyph& s : m_Shaped) {
            // Clusters count from the start of the run; the clamp keeps a larger value on the
            // run's last element.
            const size_t k = i + std::min<size_t>(s.cluster, end - i - 1);
            const float size = elements[k].size;
            Glyph& g = m_Glyphs[k];
            // Several glyphs can share a cluster, such as a letter and its mark. Their advances
            // add up, but only the first sets the ink box.
            g.advance += s.advance * size;
            if (!m_Seen[k - i]) {
                m_Seen[k - i] = true;
                g.x0 = (s.offsetX + s.bearingX) * size;
                g.x1 = g.x0 + s.width * size;
                g.y1 = (s.offsetY + s.bearingY) * size;
                g.y0 = g.y1 - s.height * size;
                g.ink = s.width > 0.0f && s.height > 0.0f && !IsInvisible(elements[k].character);
            }
        }
        i = end;
    }
}

void TextGenerator::BreakLines(const std::vector<RichTextElement>& elements, const Font& font, float width,
                               bool wrap, float lineSpacing) {
    m_Lines.clear();
    const int n = static_cast<int>(elements.size());
    const bool limited = wrap && width > 0.0f;
    int start = 0;
    int lastSpace = -1;
    float x = 0.0f;
    auto close = [&](int end) {
        Line line;
        line.first = start;
        line.end = end;
        m_Lines.push_back(line);
    };
    for (int i = 0; i < n; ++i) {
        const char32_t c = elements[static_cast<size_t>(i)].character;
        if (IsNewline(c) && !elements[static_cast<size_t>(i)].isSprite()) {
            close(i + 1);
            start = i + 1;
            x = 0.0f;
            lastSpace = -1;
            continue;
        }
        const float advance = m_Glyphs[static_cast<size_t>(i)].advance;
        // Spaces may overhang the edge, and i > start leaves at least one element on a line, so an
        // oversized character cannot loop forever. With width 50 and advances of 10, "ab cdefghij"
        // breaks after the space, then inside the long word after g. The loop repeats because the
        // word part carried over may still be too wide with this character.
        while (limited && x + advance > width + 0.001f && !IsBreakingSpace(c) && i > start) {
            if (lastSpace >= start) {
                close(lastSpace + 1);
                start = lastSpace + 1;
            } else {
                close(i);
                start = i;
            }
            lastSpace = -1;
            x = 0.0f;
            for (int k = start; k < i; ++k) x += m_Glyphs[static_cast<size_t>(k)].advance;
        }
        x += advance;
        if (IsBreakingSpace(c)) lastSpace = i;
    }
    // Text ending in a line break gets an empty last line. The n == 0 test comes before back(),
    // which needs an element; the line it adds is removed next.
    if (start < n || n == 0 || IsNewline(elements.back().character)) close(n);
    if (n == 0) m_Lines.clear();

    const FontMetrics m = font.metrics();
    for (Line& line : m_Lines) {
        float size = 0.0f;
        // Starting before the line gives zero width to a line with nothing visible, and trailing
        // invisible characters are left out.
        int lastInk = line.first - 1;
        for (int k = line.first; k < line.end; ++k) {
            const RichTextElement& e = elements[static_cast<size_t>(k)];
            size = std::max(size, e.size);
            if (e.isSprite() || !IsInvisible(e.character)) lastInk = k;
        }
        if (size == 0.0f) {
            // An empty line takes the size of the character before it.
            const int before = std::min(line.first, n) - 1;
            size =
                before >= 0 ? elements[static_cast<size_t>(before)].size : (n > 0 ? elements[0].size : 0.0f);
        }
        for (int k = line.first; k <= lastInk; ++k) line.width += m_Glyphs[static_cast<size_t>(k)].advance;
        line.ascender = size * m.ascender;
        line.descender = size * m.descender;
        line.height = size * m.lineHeight * lineSpacing;
    }
}

Vector2 TextGenerator::Measure(const std::vector<RichTextElement>& elements, const Font& font, float width,
                               bool wordWrap, float lineSpacing, const SpriteAspectLookup& sprites) {
    ShapeAll(elements, font, sprites);
    BreakLines(elements, font, width, wordWrap, lineSpacing);
    Vector2 size;
    for (size_t i = 0; i < m_Lines.size(); ++i) {
        size.x = std::max(size.x, m_Lines[i].width);
        // The last line counts only its own extent, so lineSpacing affects the gaps between lines:
        // two lines of size 20 at 1.5, with the default metrics, measure 34.92 + 23.28 = 58.2.
        size.y += i + 1 == m_Lines.size() ? m_Lines[i].ascender - m_Lines[i].descender : m_Lines[i].height;
    }
    return size;
}

void TextGenerator::Generate(const std::vector<RichTextElement>& elements, const Font& font,
                             const TextSettings& settings, const SpriteAspectLookup& sprites,
                             TextInfo& info) {
    // Fills m_Glyphs and m_Lines, which the rest of this method reads.
    const Vector2 measured =
        Measure(elements, font, settings.rect.width, settings.wordWrap, settings.lineSpacing, sprites);
    const int n = static_cast<int>(elements.size());
    info.Clear();
    info.characterCount = n;
    info.lineCount = static_cast<int>(m_Lines.size());
    info.width = measured.x;
    info.height = measured.y;
    info.characterInfo.resize(static_cast<size_t>(n));
    info.meshInfo.vertices.resize(static_cast<size_t>(n) * 4);
    info.meshInfo.colors32.resize(static_cast<size_t>(n) * 4);
    info.meshInfo.vertexCount = n * 4;

    const Rect& r = settings.rect;
    // The free height is shared out by the alignment: a rect 100 high with text 40 high, centred,
    // starts 30 below yMax. Taller text makes the gap negative and spills out.
    const float top = r.yMax() - (r.height - measured.y) * settings.verticalAlign;
    float lineTop = top;
    for (size_t li = 0; li < m_Lines.size(); ++li) {
        const Line& line = m_Lines[li];
        const float baseline = lineTop - line.ascender;
        // The first line is shown even when it does not fit. Hidden lines still get their
        // character and vertex entries, so indices do not shift.
        const bool hidden = settings.truncate && li > 0 && baseline + line.descender < r.yMin() - 0.001f;
        float pen = r.xMin() + (r.width - line.width) * settings.horizontalAlign;
        TextLineInfo& lineInfo = info.lineInfo.emplace_back();
        lineInfo.firstCharacterIndex = line.first;
        // For the empty line after a final line break this is one less than the first index, with
        // a count of 0.
        lineInfo.lastCharacterIndex = line.end - 1;
        lineInfo.characterCount = line.end - line.first;
        lineInfo.width = line.width;
        lineInfo.ascender = line.ascender;
        lineInfo.descender = line.descender;
        lineInfo.baseline = baseline;
        for (int k = line.first; k < line.end; ++k) {
            const RichTextElement& e = elements[static_cast<size_t>(k)];
            const Glyph& g = m_Glyphs[static_cast<size_t>(k)];
            TextCharacterInfo& c = info.characterInfo[static_cast<size_t>(k)];
            c.character = e.character;
            c.index = k;
            c.vertexIndex = k * 4;
            c.isSprite = e.isSprite();
            c.spriteIndex = g.spriteIndex >= 0 ? g.spriteIndex : e.spriteIndex;
            c.lineNumber = static_cast<int>(li);
            c.pointSize = e.size;
            c.origin = pen;
            c.xAdvance = pen + g.advance;
            c.baseLine = baseline;
            c.isVisible = g.ink && !hidden;
            Color color = c.isSprite ? Color::white() : e.color.value_or(settings.color);
            // An untagged character already carries the settings' alpha through its colour; a
            // tag's colour replaces that, so the alpha is multiplied in here.
            if (e.color) color.a *= settings.color.a;
            color.a *= settings.alpha;
            c.color = Color32(color);
            Vector3* v = &info.meshInfo.vertices[static_cast<size_t>(k) * 4];
            if (c.isVisible) {
                const float slant = e.italic ? kItalicSlant : 0.0f;
                const float x0 = pen + g.x0;
                const float x1 = pen + g.x1;
                const float y0 = baseline + g.y0;
                const float y1 = baseline + g.y1;
                // The shear follows height from the baseline: a box from -5 to 15 moves its bottom
                // left by 1 and its top right by 3. bottomLeft and topRight stay unslanted.
                v[0] = {x0 + slant * g.y0, y0, 0.0f};
                v[1] = {x0 + slant * g.y1, y1, 0.0f};
                v[2] = {x1 + slant * g.y1, y1, 0.0f};
                v[3] = {x1 + slant * g.y0, y0, 0.0f};
                c.bottomLeft = {x0, y0, 0.0f};
                c.topRight = {x1, y1, 0.0f};
            } else {
                // A quad with no area draws nothing but keeps vertexIndex at four times the index.
                v[0] = v[1] = v[2] = v[3] = {pen, baseline, 0.0f};
                c.bottomLeft = c.topRight = v[0];
            }
            for (int q = 0; q < 4; ++q)
                info.meshInfo.colors32[static_cast<size_t>(k) * 4 + static_cast<size_t>(q)] = c.color;
            if (c.isSprite) ++info.spriteCount;
            pen += g.advance;
        }
        lineTop -= line.height;
    }
}

}  // namespace engine
