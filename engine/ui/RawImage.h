#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// Draws a texture (a render texture, a video frame) with a UV rectangle.
class RawImage : public Graphic {
public:
    // The texture (owned elsewhere); null draws the plain colour.
    Texture* texture() const { return m_Texture; }
    void SetTexture(Texture* texture);
    Rect uvRect() const { return m_UvRect; }
    void SetUvRect(Rect rect);

private:
    Texture* m_Texture = nullptr;  // owned elsewhere
    Rect m_UvRect{0, 0, 1, 1};     // part of the texture shown
};

}  // namespace engine
