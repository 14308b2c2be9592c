/*
 * Checks text measurement and the generated mesh: preferred sizes, inline sprites, quad order,
 * manual vertex edits, wrapping, auto sizing and vertex colours. Tests change a label through its
 * setters and then read back widths, character records or vertices, without running a frame in
 * between. Most comparisons are relative, such as twice the width for twice the font size, so they
 * do not depend on the metrics of a particular font. Character records and vertices are linked by
 * index, four vertices to a character.
 */
#include <array>

#include "UiFixture.h"
#include "engine/core/AssetDatabase.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAsset.h"
#include "engine/ui/Text.h"

using namespace engine;

class TextTest : public UiFixture {
protected:
    // Makes a label on a root rect with no canvas. The font size of 36 is the base for the size
    // and sprite checks in the tests below.
    Text* MakeText(const char* s, Vector2 size = {400, 200}) {
        RectTransform* rt = MakeRect("Label", nullptr, size);
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->SetFontSize(36);
        text->SetText(s);
        return text;
    }
};

TEST_F(TextTest, PreferredWidthGrowsWithTheStringAndWithSizeTags) {
    Text* text = MakeText("100");
    const float base = text->preferredWidth();
    EXPECT_GT(base, 0);
    text->SetText("1000");
    EXPECT_GT(text->preferredWidth(), base);
    // An absolute tag replaces the base size, 72 against 36, while a percentage multiplies it,
    // 150% of 36 being 54.
    text->SetText("<size=72>100</size>");
    EXPECT_NEAR(text->preferredWidth(), base * 2, 0.01f);
    text->SetText("<size=150%>100</size>");
    EXPECT_NEAR(text->preferredWidth(), base * 1.5f, 0.01f);
    text->SetText("100");
    text->SetFontSize(18);
    EXPECT_NEAR(text->preferredWidth(), base / 2, 0.01f);
}

TEST_F(TextTest, InlineSpriteTakesRoomAndHasItsOwnQuad) {
    auto* asset = AssetDatabase::Create<SpriteAsset>("CashIcons");
    auto* coin = AssetDatabase::Create<Sprite>("coin", Rect(0, 0, 64, 32));
    asset->Add(coin);
    Text* text = MakeText("100");
    text->SetSpriteAsset(asset);
    const float plain = text->preferredWidth();
    text->SetText("100 <sprite=0>");
    const float withSprite = text->preferredWidth();
    text->SetText("100 ");
    EXPECT_GT(withSprite, plain + 36);               // a space and a 2:1 sprite at 36 are wider than 36
    EXPECT_FLOAT_EQ(text->preferredWidth(), plain);  // trailing spaces take no room

    // The tag counts as a single character, so sprite, space and digit make 3. Looking the sprite
    // up by name must give the same index 0 that the earlier tag used directly.
    text->SetText("<sprite name=\"coin\"> 5");
    const TextInfo& info = text->textInfo();
    ASSERT_EQ(info.characterCount, 3);
    EXPECT_TRUE(info.characterInfo[0].isSprite);
    EXPECT_TRUE(info.characterInfo[0].isVisible);
    EXPECT_EQ(info.characterInfo[0].spriteIndex, 0);
    EXPECT_EQ(info.spriteCount, 1);
    // Vertices 0 and 2 are the bottom-left and top-right of the first quad, so the ratio checks
    // that the sprite's 64 x 32 shape is kept.
    const Vector3 bl = info.meshInfo.vertices[0];
    const Vector3 tr = info.meshInfo.vertices[2];
    EXPECT_NEAR((tr.x - bl.x) / (tr.y - bl.y), 2.0f, 1e-3f);
}

TEST_F(TextTest, QuadsComeInCharacterOrderForAMultiLineString) {
    Text* text = MakeText("ab\ncd e");
    const TextInfo& info = text->textInfo();
    // The line break and the space count as characters and also take four vertices each, which
    // gives 7 * 4 = 28 and lets vertexIndex be i * 4 throughout.
    ASSERT_EQ(info.characterCount, 7);
    ASSERT_EQ(info.lineCount, 2);
    EXPECT_EQ(info.meshInfo.vertexCount, 28);
    const auto& v = info.meshInfo.vertices;
    for (int i = 0; i < info.characterCount; ++i) {
        const TextCharacterInfo& c = info.characterInfo[static_cast<size_t>(i)];
        EXPECT_EQ(c.vertexIndex, i * 4);
        if (!c.isVisible) continue;
        const size_t k = static_cast<size_t>(c.vertexIndex);
        // bottom-left, top-left, top-right, bottom-right
        EXPECT_FLOAT_EQ(v[k].x, v[k + 1].x);
        EXPECT_LT(v[k].y, v[k + 1].y);
        EXPECT_LT(v[k + 1].x, v[k + 2].x);
        EXPECT_FLOAT_EQ(v[k + 1].y, v[k + 2].y);
        EXPECT_FLOAT_EQ(v[k + 2].x, v[k + 3].x);
        EXPECT_FLOAT_EQ(v[k + 3].y, v[k].y);
    }
    EXPECT_EQ(info.characterInfo[0].character, U'a');
    EXPECT_EQ(info.characterInfo[3].character, U'c');
    EXPECT_FALSE(info.characterInfo[2].isVisible);  // the line break
    EXPECT_FALSE(info.characterInfo[5].isVisible);  // the space
    EXPECT_EQ(info.characterInfo[1].lineNumber, 0);
    EXPECT_EQ(info.characterInfo[3].lineNumber, 1);
    // Left to right on a line, the second line below the first and starting again at the left.
    EXPECT_LT(v[0].x, v[4].x);
    // Character 3 is 'c', so its quad starts at vertex 12 and 13 is its top-left. Its top must lie
    // below the bottom of 'a'.
    EXPECT_LT(v[12 + 1].y, v[0].y);
    // The tolerance is loose because two different glyphs need not start at the same distance from
    // the line's left edge.
    EXPECT_NEAR(v[12].x, v[0].x, 3.0f);
    // Invisible characters keep all four vertices on one point inside the mesh.
    EXPECT_EQ(v[20], v[23]);
}

TEST_F(TextTest, EditedVerticesReachTheMeshOnlyWhenHandedBack) {
    Text* text = MakeText("Hi");
    text->ForceMeshUpdate();
    TextInfo& info = text->mutableTextInfo();
    // Copied by value, so it still holds the generated position after the mesh is changed.
    const Vector3 original = text->mesh().vertices[0];
    info.meshInfo.vertices[0] = original + Vector3(0, 50, 0);
    EXPECT_EQ(text->mesh().vertices[0], original);
    // Edits live in the text info until this call pushes them to the mesh. A forced update goes
    // the other way and regenerates the vertices, which discards the edit.
    text->UpdateVertexData();
    EXPECT_EQ(text->mesh().vertices[0], original + Vector3(0, 50, 0));
    text->ForceMeshUpdate();
    EXPECT_EQ(text->mesh().vertices[0], original);
}

TEST_F(TextTest, SetTextFromACharRangeClipsToTheBuffer) {
    Text* text = MakeText("");
    const char buffer[] = {'1', '2', '3', '4', '5'};
    text->SetText(std::span<const char>(buffer), 1, 3);
    EXPECT_EQ(text->text(), "234");
    // Only two characters remain from index 3, so a count of 10 is cut to 2.
    text->SetText(std::span<const char>(buffer), 3, 10);
    EXPECT_EQ(text->text(), "45");
    // A negative start is moved to 0 and the count stays 1; it is not shortened by the two
    // positions skipped.
    text->SetText(std::span<const char>(buffer), -2, 1);
    EXPECT_EQ(text->text(), "1");
}

TEST_F(TextTest, AlignmentWrappingAndTruncation) {
    Text* text = MakeText("Go", {400, 60});
    text->SetAlignment(TextAnchor::MiddleCenter);
    const TextInfo& info = text->textInfo();
    const float left = info.characterInfo[0].origin;
    const float right = info.characterInfo[1].xAdvance;
    // The left edge of the first character and the advance of the last are equal and opposite when
    // the line is centred on x = 0.
    EXPECT_NEAR(left + right, 0, 0.01f);  // centred on the pivot

    text->SetAlignment(TextAnchor::UpperLeft);
    text->SetText("one two three four five six seven");
    text->SetOverflowMode(Text::OverflowMode::Truncate);
    const TextInfo& wrapped = text->textInfo();
    // Truncated lines still appear in the line count and character records; they are just marked
    // invisible. The preferred height likewise covers the whole text, so it exceeds the rect's 60.
    ASSERT_GE(wrapped.lineCount, 2);
    EXPECT_TRUE(wrapped.characterInfo[0].isVisible);
    EXPECT_FALSE(wrapped.characterInfo.back().isVisible);  // its line is below the rect
    EXPECT_GT(text->preferredHeight(), 60);
}

TEST_F(TextTest, AutoSizeShrinksToFitAndColourTagsColourVertices) {
    Text* text = MakeText("A fairly long label", {200, 50});
    // With wrapping off the label has to fit on one line, so shrinking the font is the way to stay
    // within 200.
    text->SetEnableWordWrapping(false);
    text->SetEnableAutoSizing(true);
    text->SetFontSizeMin(10);
    text->SetFontSizeMax(40);
    const float size = text->currentFontSize();
    EXPECT_LT(size, 40);
    EXPECT_GE(size, 10);
    EXPECT_LE(text->textInfo().width, 200.01f);

    text->SetEnableAutoSizing(false);
    text->SetColor(Color(1, 1, 1, 0.5f));
    text->SetText("a<color=#00FF00>b</color>");
    const TextInfo& info = text->textInfo();
    // An alpha of 0.5 is 127.5 of 255 and rounds to 128. Tags produce no quads, so vertex 4
    // belongs to 'b'; it takes the tag's green but keeps the component's alpha.
    EXPECT_EQ(info.meshInfo.colors32[0], Color32(255, 255, 255, 128));
    EXPECT_EQ(info.meshInfo.colors32[4], Color32(0, 255, 0, 128));
}
