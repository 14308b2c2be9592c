#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture;

// A texture with optional CPU pixels (rows bottom to top), as images and read-backs keep them.
class Texture2D : public Texture {
public:
    // Without pixels, the texture only has a size (a stand-in for an image the GPU holds).
    Texture2D(int32_t width, int32_t height, bool withPixels = true);
    // A small opaque white texture that lives for the process (drawn where no texture is given).
    static Texture2D* whiteTexture();

    bool hasPixels() const { return !m_Pixels.empty(); }
    // The pixel at (x, y), clamped into the texture; clear when the texture keeps no pixels.
    Color GetPixel(int32_t x, int32_t y) const;
    // False when out of range or the texture keeps no pixels.
    bool SetPixel(int32_t x, int32_t y, Color color);
    const std::vector<Color32>& GetPixels32() const { return m_Pixels; }
    // False when the count does not match the size.
    bool SetPixels32(std::vector<Color32> pixels);
    // Reads the whole render target from (0, 0) into the pixels; the sizes must match. Without a
    // drawing backend (headless) the pixels read as cleared. False on a size mismatch or a failed read.
    bool ReadPixels(const RenderTexture& source);
    // Changes the size; pixels are kept only as a cleared buffer of the new size.
    void Reinitialize(int32_t width, int32_t height);
    // Changes with every edit of the pixels or the size, so renderers know when to upload again.
    uint64_t version() const { return m_Version; }

private:
    std::vector<Color32> m_Pixels;  // width × height, or empty
    uint64_t m_Version = 0;         // bumped by every edit of the pixels or the size
};

}  // namespace engine
