/*
 * Renders small scenes in the test window and compares single captured pixels with expected
 * colours. One group checks that a material's slider blends its own paint with the paint in the
 * renderer's property block; the other checks that a mask's left inset hides its children. Both
 * start from MakeCamera, which sets a known background and lighting that leaves colours unchanged,
 * so the comparison can be nearly exact.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "DesktopFixture.h"
#include "engine/core/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;

namespace {

// The background has blue and the paints have none, so a pixel that missed its object cannot pass
// for paint.
constexpr Color kBackground{0.1f, 0.1f, 0.4f, 1.0f};
constexpr Color kOldPaint{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kNewPaint{0.0f, 1.0f, 0.0f, 1.0f};

// Compares red, green and blue as bytes and ignores alpha. A want of 0.5 becomes 127.5, rounded to
// 128, so 124 to 132 passes.
bool Near(Color32 got, Color want, int tolerance = 4) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return std::abs(got.r - byte(want.r)) <= tolerance && std::abs(got.g - byte(want.g)) <= tolerance &&
           std::abs(got.b - byte(want.b)) <= tolerance;
}

class GarageRenderingTest : public DesktopFixture {
protected:
    void MakeCamera() {
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(kBackground);
        // Only a light facing the camera: a lit face shows its colour exactly.
        GameObject::Create("Sun")->AddComponent<Light>()->SetType(LightType::Directional);
        // Any ambient light would come on top of the directional light and shift the colours.
        RenderSettings::SetAmbientLight(Color::black());
    }
};

struct BlendCase {
    float slider;
    Color expected;
};

class PaintBlendTest : public GarageRenderingTest, public ::testing::WithParamInterface<BlendCase> {};

// Zero keeps the old paint and one gives the new. The 3.0 case goes past the end and must stop at
// the new paint, not overshoot.
INSTANTIATE_TEST_SUITE_P(Slider, PaintBlendTest,
                         ::testing::Values(BlendCase{0.0f, kOldPaint},
                                           BlendCase{0.5f, {0.5f, 0.5f, 0.0f, 1.0f}},
                                           BlendCase{1.0f, kNewPaint}, BlendCase{3.0f, kNewPaint}));

// The blend material holds the old paint; the renderer's block carries the new one.
TEST_P(PaintBlendTest, MixesTheOldPaintIntoTheNewBySlider) {
    MakeCamera();
    GameObject* box = GameObject::Create("Body");
    box->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateBox("blend box"));
    auto* renderer = box->AddComponent<MeshRenderer>();
    Material* blend = AssetDatabase::Create<Material>("paint blend");
    blend->SetColor(kOldPaint);
    blend->SetFloat("_Slider", GetParam().slider);
    renderer->SetSharedMaterial(blend);
    // Both paints use the colour property, yet the block must not simply replace the material's:
    // at slider 0 the old paint has to show.
    MaterialPropertyBlock paint;
    paint.SetColor("_Color", kNewPaint);
    renderer->SetPropertyBlock(paint);

    DrawFrame();
    // The box sits at the origin, straight ahead of the camera, so the middle pixel falls on it.
    EXPECT_TRUE(Near(host.Capture().At(kWidth / 2, kHeight / 2), GetParam().expected));
}

TEST_F(GarageRenderingTest, RectMaskLeftInsetHidesTheLeftOfItsChildren) {
    MakeCamera();
    RectTransform* canvas = MakeCanvas();
    RectTransform* view = MakeRect("View", canvas, 0, 0, kWidth, kHeight);
    auto* mask = view->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = MakeRect("Content", view, 0, 0, kWidth, kHeight);
    content->gameObject()->AddComponent<Image>()->SetColor(kNewPaint);

    for (const float inset : {static_cast<float>(kWidth), kWidth / 2.0f, 0.0f}) {
        // Only the first value, the left inset, changes between rounds.
        mask->SetPadding({inset, 0.0f, -200.0f, 0.0f});
        DrawFrame();
        const ScreenImage image = host.Capture();
        const int edge = static_cast<int>(inset);
        // Samples two pixels to either side of the edge and skips those off the picture: inset 320
        // checks only x 318, inset 160 checks 158 and 162, and inset 0 checks only x 2.
        if (edge > 2) {
            EXPECT_TRUE(Near(image.At(edge - 2, kHeight / 2), kBackground)) << "inset " << inset;
        }
        if (edge < kWidth - 2) {
            EXPECT_TRUE(Near(image.At(edge + 2, kHeight / 2), kNewPaint)) << "inset " << inset;
        }
    }
}

}  // namespace
