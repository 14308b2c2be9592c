#pragma once

#include <cstdint>
#include <unordered_map>

namespace engine {

class RenderTexture;
class Texture;

// GL textures for the engine's textures: a Texture2D's pixels (uploaded again when they change) and
// the colour buffers of render textures that cameras draw into. Unused entries go at frame end.
class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // A 1 × 1 white texture for untextured quads.
    uint32_t White();
    // The GL texture of an engine texture, or 0 when it has nothing to show (no pixels, never drawn).
    uint32_t Get(const Texture& texture);
    // The framebuffer of a render texture, made or resized to the texture's size; 0 when it has no size.
    uint32_t Framebuffer(const RenderTexture& texture);
    void EndFrame();

private:
    struct Entry {
        uint32_t texture = 0;       // colour texture
        uint32_t framebuffer = 0;   // render textures only
        uint32_t depthStencil = 0;  // render textures only
        int32_t width = 0;          // size allocated
        int32_t height = 0;
        uint64_t version = UINT64_MAX;  // of the uploaded pixels (none yet)
        bool used = false;              // asked for this frame
    };
    static void Free(Entry& entry);

    uint32_t m_White = 0;                          // the white texture
    std::unordered_map<int32_t, Entry> m_Entries;  // by texture instance id
};

}  // namespace engine
