/*
 * Keeps a text and its style, and lays it out only when a result is asked for. Setters go through
 * Changed, which marks the layout stale and drops the cached preferred sizes. EnsureLayout then
 * parses the text into elements, picks a size and has the generator fill m_Info, and
 * UpdateVertexData passes that on to the mesh. The getters are const but may run this work, so the
 * layout and size caches are filled from const methods.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Font.h"
#include "engine/text/TextGlobalSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAsset.h"

namespace engine {

namespace {
bool SameColor(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
}  // namespace

const std::shared_ptr<Font>& Text::font() const {
    if (m_Font) return m_Font;
    if (const TextGlobalSettings* settings = TextGlobalSettings::Global(); settings && settings->defaultFont)
        return settings->defaultFont;
    // Static because the function returns a reference, which must outlive the call.
    static const std::shared_ptr<Font> fallback = Font::Default();
    return fallback;
}

void Text::Changed() {
    m_LayoutDirty = true;
    m_PreferredWidth.reset();
    m_PreferredHeightAt.reset();
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(std::string_view text) {
    // Setting the same text again costs no new layout.
    if (text == m_Text) return;
    m_Text.assign(text.data(), text.size());  // reuses the buffer, so a read-out changing each frame allocates nothing
    Changed();
}

void Text::SetText(std::span<const char> chars, int start, int length) {
    const int size = static_cast<int>(chars.size());
    // Out-of-range arguments are cut to the span: with 5 characters, start 3 and length 10 give
    // the range 3 to 5, and a negative length gives an empty text.
    const int from = std::clamp(start, 0, size);
    const int to = std::clamp(from + std::max(length, 0), from, size);
    SetText(std::string_view(chars.data() + from, static_cast<size_t>(to - from)));
}

void Text::SetFont(std::shared_ptr<Font> font) {
    m_Font = std::move(font);
    Changed();
}

void Text::SetFontSize(float size) {
    m_FontSize = std::max(size, 0.0f);
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    m_FontStyle = style;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    m_Alignment = alignment;
    Changed();
}

void Text::SetEnableWordWrapping(bool value) {
    m_WordWrap = value;
    Changed();
}

void Text::SetOverflowMode(OverflowMode mode) {
    m_Overflow = mode;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    m_LineSpacing = spacing;
    Changed();
}

void Text::SetRichText(bool value) {
    m_RichText = value;
    Changed();
}

void Text::SetEnableAutoSizing(bool value) {
    m_AutoSize = value;
    Changed();
}

void Text::SetFontSizeMin(float size) {
    m_FontSizeMin = std::max(size, 0.0f);
    Changed();
}

void Text::SetFontSizeMax(float size) {
    m_FontSizeMax = std::max(size, 0.0f);
    Changed();
}

SpriteAsset* Text::spriteAsset() const {
    if (SpriteAsset* own = m_SpriteAsset.Get()) return own;
    const TextGlobalSettings* settings = TextGlobalSettings::Global();
    return settings ? settings->defaultSpriteAsset.Get() : nullptr;
}

void Text::SetSpriteAsset(SpriteAsset* asset) {
    m_SpriteAsset = asset;
    Changed();
}

void Text::OnRectTransformDimensionsChange() {
    m_LayoutDirty = true;
    // Only the height is dropped: the preferred width is measured without wrapping, so the rect's
    // size does not affect it.
    m_PreferredHeightAt.reset();
    Graphic::OnRectTransformDimensionsChange();
}

void Text::Parse(std::string_view text, float size, std::vector<RichTextElement>& out) const {
    RichText::Parse(text, size, m_RichText, out);
    const bool bold = m_FontStyle == FontStyle::Bold || m_FontStyle == FontStyle::BoldAndItalic;
    const bool italic = m_FontStyle == FontStyle::Italic || m_FontStyle == FontStyle::BoldAndItalic;
    for (RichTextElement& e : out) {
        // The component's style adds to the tags and cannot remove theirs, so bold markup stays
        // bold in a normal text.
        e.bold = e.bold || bold;
        e.italic = e.italic || italic;
    }
}

SpriteAspectLookup Text::SpriteLookup() const {
    const SpriteAsset* asset = spriteAsset();
    // The lookup captures a plain pointer to the asset, so it is meant for use within the call it
    // is passed to. A name takes precedence over an index.
    return [asset](const RichTextElement& e) -> std::optional<InlineSprite> {
        if (!asset) return std::nullopt;
        const int index = e.spriteName.empty() ? e.spriteIndex : asset->IndexOf(e.spriteName);
        const Sprite* sprite = asset->Get(index);
        if (!sprite) return std::nullopt;
        const Rect r = sprite->rect();
        // The aspect is width over height, so a 32 by 16 sprite gives 2; a sprite without height
        // counts as square.
        return InlineSprite{index, r.height > 0.0f ? r.width / r.height : 1.0f};
    };
}

Vector2 Text::Measure(const std::vector<RichTextElement>& elements, float width, bool wrap) const {
    return m_Generator.Measure(elements, *font(), width, wrap, m_LineSpacing, SpriteLookup());
}

float Text::currentFontSize() const {
    EnsureLayout();
    return m_UsedSize;
}

float Text::preferredWidth() const {
    if (!m_PreferredWidth) {
        std::vector<RichTextElement> elements;
        // With auto sizing the preferred size is the one at the largest font size, not at the size
        // currently fitted.
        Parse(m_Text, m_AutoSize ? m_FontSizeMax : m_FontSize, elements);
        m_PreferredWidth = Measure(elements, 0.0f, false).x;
    }
    return *m_PreferredWidth;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    const float width = rt ? rt->rect().width : 0.0f;
    // The cached height holds only for the width it was measured at, since wrapping depends on it;
    // x stores that width.
    if (!m_PreferredHeightAt || m_PreferredHeightAt->x != width) {
        std::vector<RichTextElement> elements;
        Parse(m_Text, m_AutoSize ? m_FontSizeMax : m_FontSize, elements);
        m_PreferredHeightAt = Vector2{width, Measure(elements, width, m_WordWrap).y};
    }
    return m_PreferredHeightAt->y;
}

Vector2 Text::GetPreferredValues(std::string_view text, float width) const {
    std::vector<RichTextElement> elements;
    Parse(text, m_FontSize, elements);
    // A width of zero or less means unlimited, so wrapping is turned off.
    return Measure(elements, width, m_WordWrap && width > 0.0f);
}

void Text::EnsureLayout() const {
    // Colour goes into the generated layout, so a change of colour alone also forces a rebuild.
    if (!m_LayoutDirty && SameColor(m_LayoutColor, color())) return;
    const RectTransform* rt = rectTransform();
    const Rect rect = rt ? rt->rect() : Rect();
    float size = m_FontSize;
    if (m_AutoSize) {
        // The limits are ordered here, so a minimum set above the maximum still gives a valid
        // range.
        const float high = std::max(m_FontSizeMin, m_FontSizeMax);
        size = std::min(m_FontSizeMin, m_FontSizeMax);
        // Sizes are tried downwards in steps of one and the first that fits wins: limits 10 and
        // 24.5 try 24, 23 and so on to 10. If none fits, the minimum stays. Each step parses and
        // measures the whole text.
        for (float s = std::floor(high); s >= size; s -= 1.0f) {
            Parse(m_Text, s, m_Elements);
            const Vector2 need = Measure(m_Elements, rect.width, m_WordWrap);
            // The small tolerance absorbs rounding. Width is tested only without wrapping, because
            // wrapping already works to the rect's width.
            if (need.y <= rect.height + 0.001f && (m_WordWrap || need.x <= rect.width + 0.001f)) {
                size = s;
                break;
            }
        }
    }
    // Parsed again at the final size, as the elements may still be from a size that did not fit.
    Parse(m_Text, size, m_Elements);
    TextSettings settings;
    settings.rect = rect;
    settings.horizontalAlign = AlignmentOnAxis(m_Alignment, 0);
    settings.verticalAlign = AlignmentOnAxis(m_Alignment, 1);
    settings.wordWrap = m_WordWrap;
    settings.truncate = m_Overflow == OverflowMode::Truncate;
    settings.lineSpacing = m_LineSpacing;
    settings.color = color();
    m_Generator.Generate(m_Elements, *font(), settings, SpriteLookup(), m_Info);
    m_UsedSize = size;
    m_LayoutColor = color();
    m_LayoutDirty = false;
}

const TextInfo& Text::textInfo() const {
    EnsureLayout();
    return m_Info;
}

// Edits made through this reference last until the next rebuild, and reach the mesh through
// UpdateVertexData without a new layout.
TextInfo& Text::mutableTextInfo() {
    EnsureLayout();
    return m_Info;
}

void Text::ForceMeshUpdate() {
    // Forces a rebuild even when nothing changed, which overwrites edits made to the text info.
    m_LayoutDirty = true;
    EnsureLayout();
    UpdateVertexData();
}

void Text::UpdateVertexData() {
    m_Mesh.vertices = m_Info.meshInfo.vertices;
    m_Mesh.colors32 = m_Info.meshInfo.colors32;
    m_Mesh.vertexCount = m_Info.meshInfo.vertexCount;
}

void Text::UpdateGeometry() {
    // Does nothing while the layout is current, so edited vertices survive an ordinary geometry
    // update.
    EnsureLayout();
    UpdateVertexData();
}

}  // namespace engine
