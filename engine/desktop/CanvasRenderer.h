#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class GlTextureCache;
class GlyphAtlas;
class Image;
class QuadBatch;
class RawImage;
class Sprite;
class Text;
class Transform;

// Draws every enabled canvas over the frame, lowest sorting order first (world and camera canvases,
// through their camera, before overlays): images (sprite, colour, simple, sliced, filled), raw images, texts from FreeType
// glyphs, masks through the stencil buffer, rect masks through the scissor, canvas-group alpha.
// A sprite whose texture cannot be found draws as a flat quad in its colour labelled with its name.
class CanvasRenderer {
public:
    CanvasRenderer(QuadBatch& batch, GlTextureCache& textures, GlyphAtlas& glyphs)
        : m_Batch(batch), m_Textures(textures), m_Glyphs(glyphs) {}

    // pixels: size of the bound framebuffer.
    void Draw(Vector2Int pixels);

private:
    void DrawCanvas(Canvas& canvas);
    void DrawTree(Transform& node, const Canvas& canvas);
    void DrawGraphic(const Graphic& graphic, bool asMaskShape);
    void DrawImage(const Image& image, const Matrix4x4& toWorld, Color color);
    void DrawRawImage(const RawImage& image, const Matrix4x4& toWorld, Color color);
    void DrawText(const Text& text, const Matrix4x4& toWorld);
    void DrawFilled(const Image& image, const Matrix4x4& toWorld, Rect rect, Rect uv, Color color);
    void DrawSliced(const Image& image, const Sprite& sprite, const Matrix4x4& toWorld, Rect rect, Rect uv,
                    Vector2 textureSize, Color color);
    void DrawSpriteQuad(const Sprite* sprite, const Matrix4x4& toWorld, Rect rect, Color color, bool labelMissing);
    void DrawLabel(std::string_view label, const Matrix4x4& toWorld, Rect rect, Color background);
    void Quad(const Matrix4x4& toWorld, Rect rect, Rect uv, Color color);
    // The texture a sprite is cut from, 0 when it cannot be found.
    uint32_t SpriteTexture(const Sprite& sprite, Vector2& textureSize);
    const std::string& FontPath(const Text& text);
    void PushMask(const Graphic& graphic);
    void PopMask(const Graphic& graphic);
    void PushScissor(Rect pixels);
    void PopScissor();
    void ApplyScissor();

    QuadBatch& m_Batch;                    // shared flat-shape batch
    GlTextureCache& m_Textures;            // texture uploads
    GlyphAtlas& m_Glyphs;                  // glyph coverage
    Vector2Int m_Pixels;                   // framebuffer size
    bool m_ScreenSpace = true;             // the canvas being drawn is in screen pixels
    float m_PixelScale = 1.0f;             // pixels per world unit over the canvas's own scale
    int m_StencilDepth = 0;                // nested masks open
    std::vector<Rect> m_Scissors;          // open rect masks, in pixels, intersected
    std::unordered_map<std::string, std::string> m_FontPaths;  // font name (+ bold) -> file
};

}  // namespace engine
