#pragma once

#include "engine/render/Texture.h"

namespace engine {

// A texture cameras render into. Create allocates it (headless: marks it created), Release frees it.
class RenderTexture : public Texture {
public:
    // depth: bits of the depth buffer, 0, 16, 24 or 32 (others read as 24).
    RenderTexture(int32_t width, int32_t height, int32_t depth = 24);

    int32_t depth() const { return m_Depth; }
    bool IsCreated() const { return m_Created; }
    // False when the size is not positive.
    bool Create();
    void Release() { m_Created = false; }
    // Changes the size; a created texture is released first.
    void SetSize(int32_t width, int32_t height);

private:
    int32_t m_Depth;         // depth-buffer bits
    bool m_Created = false;  // allocated
};

}  // namespace engine
