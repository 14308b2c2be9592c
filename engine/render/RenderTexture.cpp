/*
 * Tracks whether the texture counts as created; SetSize clears that mark even when the size is
 * unchanged, so Create must follow it.
 */
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
int32_t ValidDepth(int32_t depth) {
    // For example, 20 and -1 both become 24.
    return depth == 0 || depth == 16 || depth == 24 || depth == 32 ? depth : 24;
}
}  // namespace

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depth)
    : Texture(width, height), m_Depth(ValidDepth(depth)) {}

bool RenderTexture::Create() {
    if (width() <= 0 || height() <= 0) return false;
    m_Created = true;
    return true;
}

void RenderTexture::SetSize(int32_t width, int32_t height) {
    Release();
    Texture::SetSize(width, height);
}

}  // namespace engine
