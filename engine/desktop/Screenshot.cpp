/*
 * Copies the bound framebuffer into a ScreenImage and hands such images to the PNG encoder. OpenGL
 * returns rows bottom first while ScreenImage keeps them top first, so Capture flips the rows and
 * At flips the y it is given.
 */
#include "engine/desktop/Screenshot.h"

#include <GL/glew.h>
#include "engine/log/Debug.h"
#include "engine/render/ImageConversion.h"

namespace engine {

Color32 ScreenImage::At(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // In a picture 3 rows high, y = 0 reads stored row 2, the last one.
    return pixels[static_cast<size_t>(height - 1 - y) * width + x];
}

ScreenImage Screenshot::Capture(Vector2Int size) {
    ScreenImage image;
    // The image returned here has zero width and height, which WritePng refuses.
    if (size.x <= 0 || size.y <= 0) return image;
    image.width = size.x;
    image.height = size.y;
    std::vector<Color32> bottomUp(static_cast<size_t>(size.x) * size.y);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.pixels.resize(bottomUp.size());
    for (int32_t row = 0; row < size.y; ++row)
        std::copy_n(bottomUp.begin() + static_cast<ptrdiff_t>(size.y - 1 - row) * size.x, size.x,
                    image.pixels.begin() + static_cast<ptrdiff_t>(row) * size.x);
    return image;
}

bool Screenshot::WritePng(const std::string& path, const ScreenImage& image) {
    // The pixel count must match the size, because the encoder receives the two separately.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
        Debug::LogError("Screenshot: there is no picture to save.");
        return false;
    }
    if (ImageConversion::WriteFile(path, ImageConversion::EncodePng(image.width, image.height, image.pixels)))
        return true;
    Debug::LogError("Screenshot: the picture could not be written.");
    return false;
}

}  // namespace engine
