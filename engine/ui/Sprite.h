#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

// A region of a texture drawn by images: its rect in texture pixels, a pivot, pixels per unit and
// nine-slice borders (left, bottom, right, top, in pixels).
class Sprite : public DataAsset {
public:
    Sprite() = default;
    explicit Sprite(Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                    Vector4 border = {})
        : m_Rect(rect),
          m_Pivot(pivot),
          m_PixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f),
          m_Border(border) {}

    Rect rect() const { return m_Rect; }
    Vector2 pivot() const { return m_Pivot; }
    float pixelsPerUnit() const { return m_PixelsPerUnit; }
    Vector4 border() const { return m_Border; }
    // The texture this sprite is cut from (a name the renderer resolves).
    const std::string& textureName() const { return m_TextureName; }
    void SetTextureName(std::string name) { m_TextureName = std::move(name); }

private:
    Rect m_Rect;                     // texture pixels
    Vector2 m_Pivot{0.5f, 0.5f};     // fraction of the rect
    float m_PixelsPerUnit = 100.0f;  // texture pixels per world unit
    Vector4 m_Border;                // nine-slice borders in pixels
    std::string m_TextureName;       // source texture
};

}  // namespace engine
