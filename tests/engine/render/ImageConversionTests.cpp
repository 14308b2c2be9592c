/*
 * Checks that pixels survive the way through PNG bytes, in memory and through a file, and that
 * unusable input gives a null texture instead of a partial one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "platform/TempFolder.h"

using namespace engine;

namespace {

TEST(ImageConversionTest, APngDecodesBackToTheSamePixelsTheRightWayUp) {
    Texture2D image(3, 2);
    // The marks sit in opposite corners of an image with unequal sides, so a flip, a mirrored row
    // or swapped dimensions would show in the comparison.
    image.SetPixel(0, 0, Color::red());                   // bottom left
    image.SetPixel(2, 1, Color(0.0f, 0.0f, 1.0f, 0.5f));  // top right, half transparent
    const std::vector<uint8_t> png = ImageConversion::EncodeToPNG(image);
    const std::unique_ptr<Texture2D> decoded = ImageConversion::DecodePng(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->height(), 2);
    EXPECT_EQ(decoded->GetPixels32(), image.GetPixels32());

    TempFolder folder;
    ASSERT_TRUE(ImageConversion::WriteFile(folder / "icons.png", png));
    const std::unique_ptr<Texture2D> loaded = ImageConversion::LoadPng(folder / "icons.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name(), "icons") << "named after the file";
    EXPECT_EQ(loaded->GetPixels32(), image.GetPixels32());
}

TEST(ImageConversionTest, BytesThatAreNoPngDecodeToNone) {
    Texture2D image(4, 4);
    std::vector<uint8_t> png = ImageConversion::EncodeToPNG(image);
    // Half the data still holds the PNG signature, so this case has to fail on the missing
    // remainder, whereas the GIF bytes fail on the signature.
    const std::vector<uint8_t> cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    const std::vector<uint8_t> notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0};
    for (const auto& bytes : {std::vector<uint8_t>{}, cut, notPng})
        EXPECT_EQ(ImageConversion::DecodePng(bytes), nullptr) << bytes.size() << " bytes";
    // A file that cannot be opened gives the same null result as bytes that cannot be decoded.
    EXPECT_EQ(ImageConversion::LoadPng("/nonexistent-folder/a.png"), nullptr);
}

}  // namespace
