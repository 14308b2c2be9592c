#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// An RGBA picture read back from the GPU, rows from the top.
struct ScreenImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<Color32> pixels;  // width × height, top row first

    // The pixel at (x, y) with y from the bottom, as screen points count; clear outside.
    Color32 At(int32_t x, int32_t y) const;
};

// Reads frames back and saves them as PNG files.
class Screenshot {
public:
    // The bound framebuffer's pixels from (0, 0) over the given size (call before the buffers swap).
    static ScreenImage Capture(Vector2Int size);
    // False (with an error logged, no file left) when the image is empty or the file cannot be written.
    static bool WritePng(const std::string& path, const ScreenImage& image);
};

}  // namespace engine
