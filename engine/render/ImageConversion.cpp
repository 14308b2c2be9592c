#include "engine/render/ImageConversion.h"

#include <stb_image_write.h>

#include <fstream>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

void Append(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context);
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

}  // namespace

std::vector<uint8_t> ImageConversion::EncodePng(int32_t width, int32_t height, std::span<const Color32> topRowFirst) {
    std::vector<uint8_t> bytes;
    if (width <= 0 || height <= 0 || topRowFirst.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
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
    out.close();
    if (out && !bytes.empty()) return true;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
}

}  // namespace engine
