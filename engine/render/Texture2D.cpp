/*
 * Keeps optional CPU pixels in one array, row after row, next to a version counter that rises with
 * each successful change. The setters and ReadPixels return false, leaving pixels and version as
 * they were, when the input does not fit. ReadPixels takes its data from the backend that
 * RenderSystem holds.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/render/IRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace engine {

Texture2D::Texture2D(int32_t width, int32_t height, bool withPixels) : Texture(width, height) {
    if (withPixels)
        m_Pixels.assign(static_cast<size_t>(this->width()) * static_cast<size_t>(this->height()), Color32());
    ++m_Version;
}

Texture2D* Texture2D::whiteTexture() {
    static Texture2D white(4, 4);
    // The static initialiser paints the texture once, on the first call. The 16 must stay equal to
    // 4 × 4, or SetPixels32 would refuse the pixels.
    static const bool painted = white.SetPixels32(std::vector<Color32>(16, Color32(255, 255, 255, 255)));
    static_cast<void>(painted);
    return &white;
}

Color Texture2D::GetPixel(int32_t x, int32_t y) const {
    // Also covers a texture with a zero side, where the upper bound of the clamps below could be
    // -1, under their lower bound.
    if (m_Pixels.empty()) return Color::clear();
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    // With a width of 4, pixel (1, 2) is at index 2 * 4 + 1 = 9.
    return Color(m_Pixels[static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x)]);
}

bool Texture2D::SetPixel(int32_t x, int32_t y, Color color) {
    if (m_Pixels.empty() || x < 0 || y < 0 || x >= width() || y >= height()) return false;
    m_Pixels[static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x)] = Color32(color);
    ++m_Version;
    return true;
}

bool Texture2D::SetPixels32(std::vector<Color32> pixels) {
    if (pixels.size() != static_cast<size_t>(width()) * static_cast<size_t>(height())) return false;
    m_Pixels = std::move(pixels);
    ++m_Version;
    return true;
}

bool Texture2D::ReadPixels(const RenderTexture& source) {
    if (source.width() != width() || source.height() != height()) return false;
    // Reads into a separate buffer, so a failed read leaves the old pixels whole.
    std::vector<Color32> pixels(static_cast<size_t>(width()) * static_cast<size_t>(height()));
    if (IRenderBackend* backend = RenderSystem::backend())
        if (!backend->ReadPixels(source, pixels)) return false;
    m_Pixels = std::move(pixels);
    ++m_Version;
    return true;
}

void Texture2D::Reinitialize(int32_t width, int32_t height) {
    // Has to be read before the pixels are cleared below, since hasPixels() only tests for an
    // empty array.
    const bool keep = hasPixels();
    SetSize(width, height);
    m_Pixels.clear();
    if (keep)
        m_Pixels.assign(static_cast<size_t>(this->width()) * static_cast<size_t>(this->height()), Color32());
    ++m_Version;
}

}  // namespace engine
