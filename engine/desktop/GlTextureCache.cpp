/*
 * Maps engine textures to GL textures, and render textures to framebuffers with a colour texture
 * and a depth-stencil buffer. Both kinds share one map keyed by instance id. Framebuffer creates a
 * render target, and Get then hands out its colour texture for sampling. Both mark the entry as
 * used; EndFrame frees entries left unmarked and resets the other marks.
 */
#include "engine/desktop/GlTextureCache.h"

#include <GL/glew.h>


#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// Acts on the texture currently bound to GL_TEXTURE_2D, so callers bind first. Neither filter uses
// mipmaps, because only level 0 is uploaded.
void ApplySampling(const Texture& texture) {
    const GLint filter = texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    GLint wrap = GL_REPEAT;
    if (texture.wrapMode() == TextureWrapMode::Clamp) wrap = GL_CLAMP_TO_EDGE;
    if (texture.wrapMode() == TextureWrapMode::Mirror) wrap = GL_MIRRORED_REPEAT;
    if (texture.wrapMode() == TextureWrapMode::MirrorOnce) wrap = GL_MIRROR_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

GlTextureCache::~GlTextureCache() {
    for (auto& [id, entry] : m_Entries) Free(entry);
    // The white texture lives outside the map, so EndFrame never frees it and it needs its own
    // deletion.
    if (m_White) glDeleteTextures(1, &m_White);
}

uint32_t GlTextureCache::White() {
    if (m_White == 0) {
        const uint32_t white = 0xFFFFFFFFu;
        glGenTextures(1, &m_White);
        glBindTexture(GL_TEXTURE_2D, m_White);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
        // GL's default minifying filter expects mipmaps; without this the single-level texture
        // would be incomplete and not sample as white.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return m_White;
}

// Returns 0 when there is nothing to sample. The texture is not necessarily bound on return, as
// the early returns skip the bind, so callers must bind it themselves.
uint32_t GlTextureCache::Get(const Texture& texture) {
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
        auto it = m_Entries.find(target->GetInstanceID());
        // A render texture gets its entry from Framebuffer, so one that was never drawn into has
        // nothing to show yet.
        if (it == m_Entries.end()) return 0;
        it->second.used = true;
        return it->second.texture;
    }
    const auto* image = dynamic_cast<const Texture2D*>(&texture);
    if (!image || !image->hasPixels() || image->width() == 0 || image->height() == 0) return 0;
    Entry& entry = m_Entries[image->GetInstanceID()];
    // Pixels changed after this frame's first request are therefore uploaded at the first request
    // of the next frame.
    if (entry.used) return entry.texture;  // checked already this frame
    entry.used = true;
    if (entry.texture == 0) glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    if (entry.version != image->version() || entry.width != image->width() ||
        entry.height != image->height()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width(), image->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image->GetPixels32().data());
        entry.version = image->version();
        entry.width = image->width();
        entry.height = image->height();
    }
    // Done outside the upload test, so a changed filter or wrap mode takes effect without new
    // pixels.
    ApplySampling(*image);
    return entry.texture;
}

// Returns the framebuffer for drawing into the texture, or 0 for an empty size. A changed size
// rebuilds everything and loses the old picture: going from 256 x 256 to 512 x 256 fails the width
// test, frees all three objects and creates new ones.
uint32_t GlTextureCache::Framebuffer(const RenderTexture& texture) {
    if (texture.width() <= 0 || texture.height() <= 0) return 0;
    Entry& entry = m_Entries[texture.GetInstanceID()];
    entry.used = true;
    if (entry.framebuffer != 0 && entry.width == texture.width() && entry.height == texture.height())
        return entry.framebuffer;
    Free(entry);
    entry.width = texture.width();
    entry.height = texture.height();
    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    // The null pointer reserves storage without filling it, so the contents are undefined until
    // something clears or draws.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, entry.width, entry.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    ApplySampling(texture);
    glGenRenderbuffers(1, &entry.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, entry.depthStencil);
    // A single buffer holds both depth and stencil, and must match the colour texture's size.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, entry.width, entry.height);
    glGenFramebuffers(1, &entry.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              entry.depthStencil);
    return entry.framebuffer;
}

void GlTextureCache::EndFrame() {
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        // The mark covers one frame: a texture requested in frame 1 but not in frame 2 has its
        // mark cleared by the first call and is freed by the second.
        if (!it->second.used) {
            Free(it->second);
            it = m_Entries.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

void GlTextureCache::Free(Entry& entry) {
    if (entry.framebuffer) glDeleteFramebuffers(1, &entry.framebuffer);
    if (entry.depthStencil) glDeleteRenderbuffers(1, &entry.depthStencil);
    if (entry.texture) glDeleteTextures(1, &entry.texture);
    // Zeroed names tell Get and Framebuffer to create new objects, and make a second Free do
    // nothing.
    entry.framebuffer = entry.depthStencil = entry.texture = 0;
}

}  // namespace engine
