#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/RichText.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextInfo.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class SpriteAsset;

// A text label: rich text laid out with the font into per-character quads. Its preferred size feeds
// layout groups and fitters; effects edit textInfo().meshInfo and hand it back with UpdateVertexData.
class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class OverflowMode { Overflow, Truncate };

    const std::string& text() const { return m_Text; }
    void SetText(std::string_view text);
    // Sets the text from `length` characters of a buffer starting at `start`; a range reaching outside
    // the buffer is clipped to it.
    void SetText(std::span<const char> chars, int start, int length);
    // The font; the global settings' font when none is set, else the engine's default font.
    const std::shared_ptr<Font>& font() const;
    void SetFont(std::shared_ptr<Font> font);
    float fontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment);
    bool enableWordWrapping() const { return m_WordWrap; }
    void SetEnableWordWrapping(bool value);
    OverflowMode overflowMode() const { return m_Overflow; }
    void SetOverflowMode(OverflowMode mode);
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    bool richText() const { return m_RichText; }
    void SetRichText(bool value);
    // Auto size picks the largest whole size between the minimum and maximum that fits the rect.
    bool enableAutoSizing() const { return m_AutoSize; }
    void SetEnableAutoSizing(bool value);
    float fontSizeMin() const { return m_FontSizeMin; }
    void SetFontSizeMin(float size);
    float fontSizeMax() const { return m_FontSizeMax; }
    void SetFontSizeMax(float size);
    // The size in use: fontSize, or the one auto size chose.
    float currentFontSize() const;
    // The inline-sprite asset; the global settings' one when none is set.
    SpriteAsset* spriteAsset() const;
    void SetSpriteAsset(SpriteAsset* asset);

    // Size of the text laid out without wrapping (width) and wrapped at the current width (height).
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    float flexibleWidth() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }
    // Size another string would need at this label's settings (no wrapping limit when width <= 0).
    Vector2 GetPreferredValues(std::string_view text, float width = 0.0f) const;

    // The layout; rebuilt first when anything changed.
    const TextInfo& textInfo() const;
    // Rebuilds the layout and the drawn mesh now.
    void ForceMeshUpdate();
    // Edits to the vertices and colours of textInfo().meshInfo, handed to the drawn mesh.
    TextInfo& mutableTextInfo();
    void UpdateVertexData();
    // The mesh the renderer draws.
    const TextMeshInfo& mesh() const { return m_Mesh; }

    void OnRectTransformDimensionsChange() override;

protected:
    void UpdateGeometry() override;

private:
    void Changed();
    void EnsureLayout() const;
    void Parse(std::string_view text, float size, std::vector<RichTextElement>& out) const;
    Vector2 Measure(const std::vector<RichTextElement>& elements, float width, bool wrap) const;
    // Resolves inline sprites against the sprite asset.
    SpriteAspectLookup SpriteLookup() const;

    std::string m_Text;                                // source, tags included
    std::shared_ptr<Font> m_Font;                      // null uses the default
    float m_FontSize = 36.0f;                          // canvas units
    FontStyle m_FontStyle = FontStyle::Normal;         // whole-label style
    TextAnchor m_Alignment = TextAnchor::UpperLeft;    // placement in the rect
    bool m_WordWrap = true;                            // break at the rect width
    OverflowMode m_Overflow = OverflowMode::Overflow;  // what happens below the rect
    float m_LineSpacing = 1.0f;                        // line height multiplier
    bool m_RichText = true;                            // tags are read
    bool m_AutoSize = false;                           // fit the size to the rect
    float m_FontSizeMin = 18.0f;                       // auto size range
    float m_FontSizeMax = 72.0f;
    Ref<SpriteAsset> m_SpriteAsset;  // inline sprites

    mutable TextGenerator m_Generator;                   // layout engine, buffers kept
    mutable std::vector<RichTextElement> m_Elements;     // parsed at the current size
    mutable TextInfo m_Info;                             // current layout
    mutable bool m_LayoutDirty = true;                   // m_Info is stale
    mutable float m_UsedSize = 36.0f;                    // size of the current layout
    mutable Color m_LayoutColor;                         // colour of the current layout
    mutable std::optional<float> m_PreferredWidth;       // cached
    mutable std::optional<Vector2> m_PreferredHeightAt;  // (width, height) cached
    TextMeshInfo m_Mesh;                                 // what is drawn
};

}  // namespace engine
