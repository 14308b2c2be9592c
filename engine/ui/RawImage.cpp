/*
 * Ignores unchanged values; a new texture dirties the material, a new UV rectangle only the
 * vertices.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::SetTexture(Texture* texture) {
    if (texture == m_Texture.Get()) return;
    m_Texture = texture;
    SetMaterialDirty();
}

void RawImage::SetUvRect(Rect rect) {
    if (rect == m_UvRect) return;
    m_UvRect = rect;
    SetVerticesDirty();
}

}  // namespace engine
