/*
 * Draws small scenes through the engine's desktop renderer and checks the colours that come out at
 * known pixels. A test builds its scene with the helpers of RendererTest, runs DrawFrame once, and
 * then reads the result back through host, which the desktop fixture supplies. Capture has to
 * follow DrawFrame, since it reads what that frame drew. Near judges single pixels and CountNear
 * judges areas where exact glyph shapes are unknown. Pixel coordinates count from the bottom left,
 * the same way as the canvas rectangles, so a rectangle's numbers can be compared directly with
 * the sampled points.
 */
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "DesktopFixture.h"
#include "engine/core/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include "support/TempPath.h"

using namespace engine;

namespace {
// No channel here is near 0 or 1, so the background can't be mistaken for black, white or a pure
// primary when a pixel is checked against it.
constexpr Color kBackground{0.1f, 0.1f, 0.4f, 1.0f};

// Clamps before scaling, so values outside 0..1 can't wrap in the cast to a byte, and rounds to
// the nearest step. kBackground becomes 26, 26, 102, because 0.1 × 255 = 25.5 rounds away from
// zero. Alpha is fixed at 255, and the comparisons below don't look at it.
Color32 ToBytes(Color c) {
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), 255};
}

::testing::AssertionResult Near(const ScreenImage& image, int x, int y, Color expected, int tolerance = 3) {
    // At is called with y counted from the bottom, so the same point in a PNG, whose first row is
    // the top one, needs its row flipped.
    const Color32 got = image.At(x, y);
    const Color32 want = ToBytes(expected);
    // The bytes are promoted to int before the subtraction, so 3 - 5 gives -2 rather than wrapping
    // to 254. All three channels have to be within the tolerance, which leaves room for rounding
    // in the blend or the shader.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    // The failure message carries the found and the wanted bytes, since EXPECT_TRUE alone would
    // only say that the result was false. The int casts make the channels print as numbers and not
    // as characters.
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(got.r) << "," << int(got.g)
                                         << "," << int(got.b) << " but should be " << int(want.r) << ","
                                         << int(want.g) << "," << int(want.b);
}

// Pixels of a rectangle (x, y from the bottom) close to a colour.
int CountNear(const ScreenImage& image, Rect area, Color colour, int tolerance = 40) {
    const Color32 want = ToBytes(colour);
    int count = 0;
    // The upper edges are left out, so {10, 170, 200, 60} covers x 10..209 and y 170..229, which
    // is 12000 pixels. An empty rectangle gives 0. The area has to lie within the picture, since
    // nothing here clips it.
    for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) {
            const Color32 p = image.At(x, y);
            // The default tolerance of 40 is wider than that of Near, so lightly blended pixels
            // still count, while the half-covered edges of a glyph match neither its own colour
            // nor the background.
            if (std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
                std::abs(p.b - want.b) <= tolerance)
                ++count;
        }
    return count;
}

// Builds the pieces that the tests combine. The helpers return raw pointers to objects they have
// already attached to a GameObject, so a caller goes on configuring them without attaching or
// freeing anything.
class RendererTest : public DesktopFixture {
protected:
    // A camera at z = -10 looking along +z with a solid background.
    Camera* MakeCamera(Color background = kBackground) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        // From here the plane z = 0 is 10 units away, the distance from which the expected pixel
        // rows of world objects are worked out.
        go->transform()->SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<Camera>();
        // A solid clear gives every pixel that nothing covers one known colour, which the "nothing
        // there" checks depend on.
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        return camera;
    }

    // A MeshFilter supplies the shape and a MeshRenderer the material, and both have to sit on the
    // same object for the box to show. Each call makes its own material, so colouring one box
    // leaves the others alone.
    static MeshRenderer* MakeBox(Vector3 position, Color color) {
        GameObject* go = GameObject::Create("Box");
        go->transform()->SetPosition(position);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateBox("box"));
        auto* renderer = go->AddComponent<MeshRenderer>();
        Material* material = AssetDatabase::Create<Material>("box material");
        material->SetColor(color);
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // The rectangle is measured from the parent's bottom-left corner: {0, 0, 40, 40} under a
    // parent placed at (100, 0) covers x 100..139 on the screen. Under a full-screen canvas the
    // numbers are therefore screen pixels.
    static Image* MakeImage(Transform* parent, Rect rect, Color color) {
        RectTransform* rt = MakeRect("Image", parent, rect.x, rect.y, rect.width, rect.height);
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
};

// Mixes a lit mesh, a canvas image and text in one frame, so it fails if one of these passes
// erases or displaces another. It then checks that the saved picture agrees with the captured one.
TEST_F(RendererTest, SceneWithBoxImageAndTextShowsTheirColoursAtKnownPixels) {
    MakeCamera();
    // A light shining along +z lights the box's face toward the camera fully.
    GameObject::Create("Sun")->AddComponent<Light>()->SetType(LightType::Directional);
    MakeBox({0, 0, 0}, Color::red());
    RectTransform* canvas = MakeCanvas();
    MakeImage(canvas, {10, 10, 60, 40}, Color::green());
    RectTransform* label = MakeRect("Label", canvas, 10, 170, 200, 60);
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetText("HELLO");
    text->SetFontSize(40);
    text->SetColor(Color::white());

    DrawFrame();
    const ScreenImage image = host.Capture();
    // Asserted rather than expected, because the coordinates below mean nothing in a picture of
    // another width.
    ASSERT_EQ(image.width, kWidth);
    EXPECT_TRUE(Near(image, 160, 120, Color::red()));        // box centre
    EXPECT_TRUE(Near(image, 40, 30, Color::green()));        // image centre
    EXPECT_TRUE(Near(image, 300, 20, kBackground));          // nothing there
    EXPECT_TRUE(Near(image, 160, 80, kBackground));          // below the box
    // The text's glyphs cover part of its rect in white, and the gaps show the background.
    const Rect textArea{10, 170, 200, 60};
    // Counts are lower bounds because the exact glyph shapes depend on the font. Out of 12000
    // pixels, more than 150 have to be white and more than 2000 still background, which rules out
    // both missing text and a solid block.
    EXPECT_GT(CountNear(image, textArea, Color::white()), 150);
    EXPECT_GT(CountNear(image, textArea, kBackground), 2000);
    // The area starts 10 pixels to the right of the label's rectangle, so white here would mean
    // that the text ran out of its box.
    EXPECT_EQ(CountNear(image, {220, 170, 100, 60}, Color::white()), 0);

    // The same frame saved as PNG reads back with the same pixels.
    const std::string path = ProcessTempPath("racer-desktop-shot.png").string();
    ASSERT_TRUE(host.SaveScreenshot(path));
    int w = 0;
    int h = 0;
    int channels = 0;
    // stbi_load returns memory that stbi_image_free has to release, so that function is the
    // deleter. Asking for 4 channels makes every pixel four bytes, whatever the file stores, and
    // the index below counts on that.
    std::unique_ptr<unsigned char, void (*)(void*)> png(stbi_load(path.c_str(), &w, &h, &channels, 4), stbi_image_free);
    ASSERT_TRUE(png);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    // The PNG's first row is the top one, so the row 30 from the bottom is kHeight - 1 - 30 from
    // the top. The pixel index is multiplied by 4 to reach its bytes.
    const unsigned char* p = png.get() + (static_cast<size_t>(kHeight - 1 - 30) * kWidth + 40) * 4;  // (40, 30)
    // Red is near 0 and green near 255, the centre of the green image. A picture saved upside down
    // would show something else at this place.
    EXPECT_LE(p[0], 3);
    EXPECT_GE(p[1], 252);
    std::filesystem::remove(path);
}

TEST_F(RendererTest, ScreenshotToAnUnwritablePathFailsWithoutAFile) {
    MakeCamera();
    DrawFrame();
    // The capture has to exist before the save is tried, since the error is logged during that
    // call.
    ScopedLogCapture log;
    EXPECT_FALSE(host.SaveScreenshot("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log->Contains(LogType::Error, "Screenshot: the picture could not be written."));
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-folder/shot.png"));
}

// A sprite whose texture can't be found still takes up its rectangle in the image's own colour, so
// a missing picture shows up on screen together with the name to look for.
TEST_F(RendererTest, MissingSpriteDrawsAFlatQuadLabelledWithItsName) {
    MakeCamera(Color::black());
    RectTransform* canvas = MakeCanvas();
    Image* image = MakeImage(canvas, {20, 20, 280, 200}, Color::yellow());
    auto* sprite = AssetDatabase::Create<Sprite>("ICON_WHEEL", Rect{0, 0, 64, 64});
    // The sprite refers to its texture by name, and no texture of this name is made in the test,
    // which brings on the fallback.
    sprite->SetTextureName("no such texture");
    image->SetSprite(sprite);

    DrawFrame();
    const ScreenImage shot = host.Capture();
    // These two points lie 5 pixels inside opposite corners of the quad, which spans (20,
    // 20)..(300, 220), so together they show that it fills the whole rectangle.
    EXPECT_TRUE(Near(shot, 25, 25, Color::yellow()));
    EXPECT_TRUE(Near(shot, 295, 215, Color::yellow()));
    // The name is written in black across the middle of the quad.
    EXPECT_GT(CountNear(shot, {20, 100, 280, 40}, Color::black(), 60), 100);
    // The camera clears to black too, so a quad that left its lower part uncovered would also fail
    // here.
    EXPECT_EQ(CountNear(shot, {20, 20, 280, 40}, Color::black(), 60), 0);
}

TEST_F(RendererTest, TexturedSpriteShowsItsPixels) {
    MakeCamera(Color::black());
    auto* texture = AssetDatabase::Create<Texture2D>("atlas", 2, 1);
    texture->SetPixel(0, 0, Color::red());
    texture->SetPixel(1, 0, Color::blue());
    // With point filtering the blue texel isn't blended with its red neighbour when one texel is
    // stretched over 100 pixels.
    texture->SetFilterMode(FilterMode::Point);
    // The sprite's rectangle is in texels: x = 1 with width 1 picks the second of the two, so red
    // at the sampled point would mean that the rectangle was ignored.
    auto* sprite = AssetDatabase::Create<Sprite>("blue half", Rect{1, 0, 1, 1});
    sprite->SetTextureName("atlas");
    RectTransform* canvas = MakeCanvas();
    // White as the image colour leaves the texture's own colours unchanged.
    MakeImage(canvas, {0, 0, 100, 100}, Color::white())->SetSprite(sprite);

    DrawFrame();
    EXPECT_TRUE(Near(host.Capture(), 50, 50, Color::blue()));
}

// One fill setting with a pixel that has to be shown and one that has to be hidden. For
// QuarterFromRight, a quarter of 200 pixels leaves x 210..260 visible, so 240 is filled and 180 is
// empty.
struct FillCase {
    // Becomes the suffix of the generated test's name, so it has to be unique in the list and hold
    // only letters, digits and underscores.
    const char* name;
    Image::FillMethod method;
    // The meaning depends on the method: 0 is the left edge for Horizontal but the bottom for
    // Vertical and Radial360, where 2 is the top.
    int origin;
    // A share of the whole sweep. For Radial90, 0.5 is 45 degrees around the corner (60, 20): (70,
    // 200) lies above that diagonal and is shown, while (250, 30) lies below it and is hidden.
    float amount;
    // Matters for the radial methods: the two quarter fills from the bottom differ in nothing
    // else, and their filled and empty pixels are swapped.
    bool clockwise;
    Vector2Int filled;  // a pixel inside the shown part
    Vector2Int empty;   // a pixel inside the hidden part
};

class FillTest : public RendererTest, public ::testing::WithParamInterface<FillCase> {};

// The image covers (60, 20)..(260, 220); its centre is (160, 120).
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(FillCase{"HalfFromLeft", Image::FillMethod::Horizontal, 0, 0.5f, true, {100, 120}, {220, 120}},
                      FillCase{"QuarterFromRight", Image::FillMethod::Horizontal, 1, 0.25f, true, {240, 120}, {180, 120}},
                      FillCase{"HalfFromBottom", Image::FillMethod::Vertical, 0, 0.5f, true, {160, 60}, {160, 180}},
                      // A quarter clockwise from the bottom covers the bottom-left quadrant.
                      FillCase{"Radial360Clockwise", Image::FillMethod::Radial360, 0, 0.25f, true, {100, 60}, {220, 60}},
                      FillCase{"Radial360CounterClockwise", Image::FillMethod::Radial360, 0, 0.25f, false, {220, 60},
                               {100, 60}},
                      FillCase{"Radial360HalfFromTop", Image::FillMethod::Radial360, 2, 0.5f, true, {220, 120}, {100, 120}},
                      FillCase{"Radial180FromBottom", Image::FillMethod::Radial180, 0, 0.5f, true, {80, 200}, {240, 200}},
                      FillCase{"Radial90FromBottomLeft", Image::FillMethod::Radial90, 0, 0.5f, true, {70, 200}, {250, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(FillTest, ShowsOnlyTheFilledPart) {
    const FillCase& c = GetParam();
    MakeCamera(Color::black());
    RectTransform* canvas = MakeCanvas();
    Image* image = MakeImage(canvas, {60, 20, 200, 200}, Color::white());
    // The fill method, origin, direction and amount are what a Filled image shows itself by, so
    // the type is set along with them.
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);

    DrawFrame();
    const ScreenImage shot = host.Capture();
    // White on black with both points checked: a fill that did nothing would fail on the empty
    // pixel, and one that hid everything would fail on the filled one.
    EXPECT_TRUE(Near(shot, c.filled.x, c.filled.y, Color::white()));
    EXPECT_TRUE(Near(shot, c.empty.x, c.empty.y, Color::black()));
}

// Puts three separate rules into one frame, in areas that don't overlap: sorting at the left
// corner, group alpha around x = 120 and the mask around (225, 125).
TEST_F(RendererTest, CanvasGroupAlphaMaskAndSortingOrderShapeWhatShows) {
    MakeCamera(Color::black());
    // Made first but sorted above: the top canvas hides the one made later at the same place.
    RectTransform* top = MakeCanvas("Top", 5);
    MakeImage(top, {0, 0, 40, 40}, Color::red());
    RectTransform* bottom = MakeCanvas("Bottom", 0);
    MakeImage(bottom, {0, 0, 40, 40}, Color::blue());

    RectTransform* faded = MakeRect("Faded", bottom, 100, 0, 40, 40);
    // The alpha sits on the parent and not on the image, so the grey seen below shows that it
    // reaches the children. White at 0.5 over black gives 0.5 in each channel, or 128.
    faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeImage(faded, {0, 0, 40, 40}, Color::white());

    Image* maskImage = MakeImage(bottom, {200, 100, 50, 50}, Color::green());
    // The green graphic itself isn't drawn, yet its shape still clips the child. Green at (225,
    // 125) would therefore be wrong too.
    maskImage->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // Relative to the mask at (200, 100) this spans (175, 75)..(275, 175), so it sticks out 25
    // pixels on every side. Both black points checked below lie in that margin.
    MakeImage(maskImage->transform(), {-25, -25, 100, 100}, Color::white());  // larger than its mask

    DrawFrame();
    const ScreenImage shot = host.Capture();
    EXPECT_TRUE(Near(shot, 20, 20, Color::red()));
    EXPECT_TRUE(Near(shot, 120, 20, Color(0.5f, 0.5f, 0.5f)));
    EXPECT_TRUE(Near(shot, 225, 125, Color::white()));  // inside the mask
    EXPECT_TRUE(Near(shot, 190, 125, Color::black()));  // child outside the mask
    EXPECT_TRUE(Near(shot, 260, 160, Color::black()));
}

TEST_F(RendererTest, CameraCanvasDrawsThroughItsCameraOntoTheSamePixels) {
    Camera* camera = MakeCamera(Color::black());
    // The turned camera shows that the canvas follows its view: a canvas left facing down the
    // world's z axis would not land on the expected pixels.
    camera->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
    RectTransform* root = MakeCanvas();
    auto* canvas = root->gameObject()->GetComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // The canvas stands 5 units in front of the camera and has to be scaled to fill the view
    // there, so that {10, 10, 60, 40} still covers the same screen pixels as on an overlay canvas.
    canvas->SetPlaneDistance(5);
    MakeImage(root, {10, 10, 60, 40}, Color::green());

    DrawFrame();
    const ScreenImage shot = host.Capture();
    EXPECT_TRUE(Near(shot, 40, 30, Color::green()));
    EXPECT_TRUE(Near(shot, 100, 100, Color::black()));
}

// The second camera's picture goes to a texture, which a RawImage shows in the same frame, so the
// texture has to be rendered before the canvas is drawn.
TEST_F(RendererTest, CameraDrawsIntoARenderTextureThatARawImageShows) {
    MakeCamera(Color::black());
    auto* target = AssetDatabase::Create<RenderTexture>("minimap", 64, 64);
    Camera* mapCamera = MakeCamera(Color::magenta());
    // MakeCamera tags whatever it makes as MainCamera, so this one is untagged again to leave the
    // first as the only main camera.
    mapCamera->gameObject()->SetTag("Untagged");
    mapCamera->SetTargetTexture(target);
    RectTransform* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Map", canvas, 200, 100, 80, 80);
    rt->gameObject()->AddComponent<RawImage>()->SetTexture(target);

    DrawFrame();
    const ScreenImage shot = host.Capture();
    // The map covers (200, 100)..(280, 180), and this is its centre. The 64 × 64 texture is
    // stretched to 80 × 80, which a single colour doesn't show.
    EXPECT_TRUE(Near(shot, 240, 140, Color::magenta()));
    EXPECT_TRUE(Near(shot, 100, 50, Color::black()));  // the screen camera's own view
}

TEST_F(RendererTest, LinesAndParticlesDrawInTheirColours) {
    MakeCamera(Color::black());
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-10, 2, 0}, {10, 2, 0}});
    line->SetStartColor(Color::cyan());
    line->SetEndColor(Color::cyan());
    line->SetWidthMultiplier(0.5f);

    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform()->SetPosition({0, -2, 0});
    auto* particles = sparks->AddComponent<ParticleSystem>();
    // Without playing on its own, the system holds just the one particle emitted below.
    particles->main().playOnAwake = false;
    // With no speed the particle stays where the emitter stands, at y = -2, so its pixel can be
    // worked out in advance.
    particles->main().startSpeed = 0.0f;
    particles->main().startSize = 1.0f;
    particles->main().startColor = Color::yellow();
    particles->Emit(1);

    DrawFrame();
    const ScreenImage shot = host.Capture();
    // y = 2 at distance 10 with a 60° view: 2 / (10 tan 30°) of the half height above the centre.
    EXPECT_TRUE(Near(shot, 160, 120 + 42, Color::cyan(), 8));
    EXPECT_TRUE(Near(shot, 160, 120 - 42, Color::yellow(), 8));
    EXPECT_TRUE(Near(shot, 160, 120, Color::black()));
}

}  // namespace
