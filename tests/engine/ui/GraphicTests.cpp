/*
 * Checks how an Image takes its size from its sprite and how changes to a graphic are gathered
 * into one vertex rebuild per frame. Setters only mark the graphic dirty; the canvas update in
 * Frame does the work and raises the version.
 */
#include "UiFixture.h"
#include "engine/core/AssetDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"

using namespace engine;

using GraphicTest = UiFixture;

TEST_F(GraphicTest, NativeSizeAndPreferredSizeFollowTheActiveSprite) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Icon", canvas->transform(), {10, 10});
    auto* image = rt->gameObject()->AddComponent<Image>();
    auto* wheel = AssetDatabase::Create<Sprite>("icon_wheel", Rect(0, 0, 256, 128));
    // The last argument is 200 pixels per unit, so the 64 pixel sprite has a native size of 32,
    // while the wheel, with the default, comes out at its full 256 by 128.
    auto* paint =
        AssetDatabase::Create<Sprite>("icon_paint", Rect(0, 0, 64, 64), Vector2{0.5f, 0.5f}, 200.0f);
    image->SetSprite(wheel);
    image->SetNativeSize();
    EXPECT_EQ(rt->rect().size(), Vector2(256, 128));
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*rt), 256);

    image->SetOverrideSprite(paint);  // drawn instead, at its own pixels per unit
    EXPECT_EQ(image->activeSprite(), paint);
    image->SetNativeSize();
    EXPECT_EQ(rt->rect().size(), Vector2(32, 32));
    image->SetOverrideSprite(nullptr);
    EXPECT_EQ(image->activeSprite(), wheel);

    // The image still refers to the wheel here, so its getters must cope with a sprite destroyed
    // under them.
    AssetDatabase::Clear();  // a destroyed sprite reads as none
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_FLOAT_EQ(image->preferredWidth(), 0);
}

TEST_F(GraphicTest, DirtyGraphicsRebuildOnceInTheCanvasUpdate) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Bar", canvas->transform());
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    Frame();
    // Taken after a frame has built the graphic once, so the later difference counts only rebuilds
    // caused below.
    const uint64_t version = image->verticesVersion();
    EXPECT_FALSE(image->verticesDirty());
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);  // clamped, unchanged: nothing to rebuild
    EXPECT_FALSE(image->verticesDirty());
    // Three separate changes, to fill, colour and size, must end in a single rebuild, hence
    // version + 1 and not + 3.
    image->SetFillAmount(0.25f);
    image->SetColor(Color::red());
    rt->SetSizeDelta({300, 20});
    EXPECT_TRUE(image->verticesDirty());
    Frame();
    EXPECT_EQ(image->verticesVersion(), version + 1);
    EXPECT_FALSE(image->verticesDirty());

    auto* raw = MakeRect("Photo", canvas->transform())->gameObject()->AddComponent<RawImage>();
    raw->SetUvRect(Rect(0, 0, 0.5f, 1));
    EXPECT_EQ(raw->uvRect(), Rect(0, 0, 0.5f, 1));
    EXPECT_EQ(raw->texture(), nullptr);
}
