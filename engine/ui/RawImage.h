#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Draws a texture (a render texture, a video frame) with a UV rectangle.
class RawImage : public Graphic {
public:
    // The texture (an asset, or a render texture); null draws the plain colour.
    Texture* texture() const { return m_Texture.Get(); }
    void SetTexture(Texture* texture);
    Rect uvRect() const { return m_UvRect; }
    void SetUvRect(Rect rect);

private:
    Ref<Texture> m_Texture;     // shown texture
    Rect m_UvRect{0, 0, 1, 1};  // part of the texture shown
};

}  // namespace engine
