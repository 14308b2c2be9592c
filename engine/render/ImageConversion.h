#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Texture2D;

// PNG encoding and decoding of pictures.
class ImageConversion {
public:
    // A texture with the PNG's pixels as RGBA (the file's top row becomes the texture's top row); none
    // when the bytes are not a readable PNG.
    static std::unique_ptr<Texture2D> DecodePng(std::span<const uint8_t> bytes);
    // The same for a file; none when it cannot be read or decoded.
    static std::unique_ptr<Texture2D> LoadPng(const std::filesystem::path& path);
    // The texture as PNG bytes (its rows from the bottom become the file's rows from the top); empty
    // when it keeps no pixels.
    static std::vector<uint8_t> EncodeToPNG(const Texture2D& texture);
    // RGBA pixels, rows from the top, as PNG bytes; empty when the size does not match.
    static std::vector<uint8_t> EncodePng(int32_t width, int32_t height,
                                          std::span<const Color32> topRowFirst);
    // Replaces the file; false (and no file left) when it cannot be written.
    static bool WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);
};

}  // namespace engine
