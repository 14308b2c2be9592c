/*
 * Converts between PNG bytes and textures through the stb libraries, and reads and writes the
 * files that hold them. Textures keep their rows from the bottom while PNG data runs from the top,
 * so both directions reverse the row order through a second buffer. Loading reads the whole file
 * and hands its bytes to the decoder; encoding a texture flips it and passes it to the raw pixel
 * encoder. Failure shows as a null pointer, an empty vector or false.
 */
#include "engine/render/ImageConversion.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Output callback for stb: context is the vector passed to stbi_write_png_to_func, and each piece
// is appended in order, so the result is right however the output is split.
void Append(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context);
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool IsPng(std::span<const uint8_t> bytes) {
    return bytes.size() >= sizeof kPngSignature &&
           std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin());
}

}  // namespace

std::unique_ptr<Texture2D> ImageConversion::DecodePng(std::span<const uint8_t> bytes) {
    // The signature test keeps out the other formats stb_image can decode, and the size limit
    // keeps the cast to int below from overflowing.
    if (!IsPng(bytes) || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return nullptr;
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) return nullptr;
    std::vector<Color32> bottomUp(static_cast<size_t>(width) * static_cast<size_t>(height));
    const auto rowBytes = static_cast<size_t>(width) * 4;
    // With 3 rows, decoded rows 0, 1, 2 land in texture rows 2, 1, 0.
    for (size_t row = 0, rows = static_cast<size_t>(height); row < rows; ++row)
        std::memcpy(bottomUp.data() + (rows - 1 - row) * static_cast<size_t>(width), pixels + row * rowBytes,
                    rowBytes);
    stbi_image_free(pixels);
    auto texture = std::make_unique<Texture2D>(width, height);
    texture->SetPixels32(std::move(bottomUp));
    return texture;
}

std::unique_ptr<Texture2D> ImageConversion::LoadPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::unique_ptr<Texture2D> texture = DecodePng(bytes);
    if (texture) texture->SetName(path.stem().string());
    return texture;
}

std::vector<uint8_t> ImageConversion::EncodePng(int32_t width, int32_t height,
                                                std::span<const Color32> topRowFirst) {
    std::vector<uint8_t> bytes;
    if (width <= 0 || height <= 0 ||
        topRowFirst.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return bytes;
    stbi_write_png_to_func(Append, &bytes, width, height, 4, topRowFirst.data(), width * 4);
    return bytes;
}

std::vector<uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    const std::vector<Color32>& bottomUp = texture.GetPixels32();
    if (bottomUp.empty()) return {};
    const auto width = static_cast<size_t>(texture.width());
    std::vector<Color32> topDown(bottomUp.size());
    for (size_t row = 0, rows = static_cast<size_t>(texture.height()); row < rows; ++row)
        std::copy_n(bottomUp.begin() + static_cast<ptrdiff_t>((rows - 1 - row) * width), width,
                    topDown.begin() + static_cast<ptrdiff_t>(row * width));
    return EncodePng(texture.width(), texture.height(), topDown);
}

bool ImageConversion::WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test flushes buffered data, so a late write error still shows in the
    // stream state. Empty input also counts as failure, and the file just truncated is removed.
    out.close();
    if (out && !bytes.empty()) return true;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
}

}  // namespace engine
