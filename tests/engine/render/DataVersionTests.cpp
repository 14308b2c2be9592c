/*
 * Checks that the version number of a mesh or texture moves with each accepted edit of its data
 * and stays put when an edit is refused. Each test remembers a version, makes an edit and
 * compares. A last test covers the shared white texture.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

using namespace engine;

TEST(Mesh, EveryEditOfItsDataChangesTheVersion) {
    Mesh mesh;
    uint64_t last = mesh.version();
    // Each call also takes the present version as the new baseline, so it answers only for edits
    // since the previous call.
    auto changed = [&] {
        const bool moved = mesh.version() != last;
        last = mesh.version();
        return moved;
    };
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(changed());
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
    EXPECT_TRUE(changed());
    // Index 7 points past the three vertices, so the whole list is refused.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 7}));
    EXPECT_FALSE(changed()) << "a refused edit changes nothing";
    mesh.RecalculateNormals();
    EXPECT_TRUE(changed());
    mesh.SetColors({Color::red(), Color::red(), Color::red()});
    EXPECT_TRUE(changed());
    // Bounds are derived from the vertices, so working them out again is no edit of the data.
    mesh.RecalculateBounds();
    EXPECT_FALSE(changed());
    mesh.Clear();
    EXPECT_TRUE(changed());
}

TEST(Texture2D, EveryEditOfItsPixelsChangesTheVersion) {
    Texture2D texture(2, 2);
    const uint64_t start = texture.version();
    EXPECT_TRUE(texture.SetPixel(1, 1, Color::red()));
    EXPECT_NE(texture.version(), start);
    const uint64_t afterPixel = texture.version();
    // (5, 5) lies outside the 2 x 2 texture, and three colours cannot fill its four pixels.
    EXPECT_FALSE(texture.SetPixel(5, 5, Color::red()));
    EXPECT_FALSE(texture.SetPixels32(std::vector<Color32>(3)));
    EXPECT_EQ(texture.version(), afterPixel) << "refused edits change nothing";
    texture.Reinitialize(4, 4);
    EXPECT_NE(texture.version(), afterPixel);
}

TEST(Texture2D, TheWhiteTextureIsOneOpaqueWhiteTextureForTheProcess) {
    Texture2D* white = Texture2D::whiteTexture();
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(Texture2D::whiteTexture(), white);
    ASSERT_TRUE(white->hasPixels());
    for (const Color32& pixel : white->GetPixels32()) EXPECT_EQ(pixel, Color32(255, 255, 255, 255));
}
