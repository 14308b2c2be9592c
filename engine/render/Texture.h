/*
 * Holds the size and sampling settings that textures share; the size is set only by the
 * constructor and by SetSize, and both turn negative values into 0, so width() and height() are
 * never negative.
 */
#pragma once

#include <cstdint>

#include "engine/core/DataAsset.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

// Base of every texture: a pixel size and sampling settings.
class Texture : public DataAsset {
public:
    // Each side is clamped on its own: (-5, 8) becomes 0 × 8.
    Texture(int32_t width, int32_t height)
        : m_Width(width < 0 ? 0 : width), m_Height(height < 0 ? 0 : height) {}

    int32_t width() const { return m_Width; }
    int32_t height() const { return m_Height; }
    FilterMode filterMode() const { return m_FilterMode; }
    void SetFilterMode(FilterMode mode) { m_FilterMode = mode; }
    TextureWrapMode wrapMode() const { return m_WrapMode; }
    void SetWrapMode(TextureWrapMode mode) { m_WrapMode = mode; }

protected:
    // Changes the two numbers only; a derived class that keeps a buffer of this size has to resize
    // it itself.
    void SetSize(int32_t width, int32_t height) {
        m_Width = width < 0 ? 0 : width;
        m_Height = height < 0 ? 0 : height;
    }

private:
    int32_t m_Width;                                       // pixels
    int32_t m_Height;                                      // pixels
    FilterMode m_FilterMode = FilterMode::Bilinear;        // sampling
    TextureWrapMode m_WrapMode = TextureWrapMode::Repeat;  // outside [0, 1]
};

}  // namespace engine
