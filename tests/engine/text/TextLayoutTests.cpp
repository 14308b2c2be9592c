/*
 * Covers the way from a string to laid-out text: the font shapes characters into glyphs, the
 * parser turns tags into styled elements, and the generator measures them or breaks them into
 * lines. Most width checks compare one measurement with another, so they hold for a real font as
 * well as for an estimated one.
 */
#include <gtest/gtest.h>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextGenerator.h"

using namespace engine;

namespace {
// Parses with tags enabled and returns just the x of the measured size. The size given here is the
// base that percentages in the text refer to.
float Width(TextGenerator& gen, const Font& font, std::string_view text, float size = 36) {
    std::vector<RichTextElement> elements;
    RichText::Parse(text, size, true, elements);
    return gen.Measure(elements, font, 0, false, 1, nullptr).x;
}
}  // namespace

TEST(FontTest, DefaultFontIsFoundAndShapesWithRealAdvances) {
    const auto font = Font::Default();
    ASSERT_TRUE(font);
    // An estimated font has no real advances or metrics to compare, so the test ends here when the
    // font is not installed.
    if (font->isEstimated()) GTEST_SKIP() << "DejaVu Sans is not installed";
    EXPECT_EQ(font->name(), "DejaVuSans.ttf");
    std::vector<ShapedGlyph> glyphs;
    font->Shape(U"Wi", false, glyphs);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_GT(glyphs[0].advance, glyphs[1].advance);  // a wide W, a narrow i
    // The descender lies below the baseline and is negative, so subtracting it adds the two
    // heights, in units of the font size.
    EXPECT_NEAR(font->metrics().ascender - font->metrics().descender, 1.164f, 0.01f);
}

TEST(FontTest, MissingFileEstimatesInsteadOfFailing) {
    const auto font = Font::Load("/nonexistent/font.ttf");
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->isEstimated());
    TextGenerator gen;
    EXPECT_GT(Width(gen, *font, "abc"), Width(gen, *font, "ab"));
}

TEST(FontTest, LigaturesStayOneGlyphPerCharacter) {
    const auto font = Font::Default();
    std::vector<ShapedGlyph> glyphs;
    // Many fonts join "ffi" into one glyph. Six glyphs for six letters keep glyph and character
    // indexes in step.
    font->Shape(U"office", false, glyphs);
    EXPECT_EQ(glyphs.size(), 6u);
}

TEST(RichTextTest, TagsSetStylesAndUnknownTagsStayText) {
    std::vector<RichTextElement> e;
    // The bold and colour tags overlap without nesting, so closing one must leave the other: c has
    // both, d just the colour. The last size tag is never closed and therefore also covers the
    // literal "<foo>".
    RichText::Parse("a<b>b<color=#FF0000>c</b>d</color><size=50%>e</size><size=20>f<foo>", 40, true, e);
    std::u32string chars;
    for (const auto& x : e) chars.push_back(x.character);
    EXPECT_EQ(chars, U"abcdef<foo>");
    EXPECT_FALSE(e[0].bold);
    EXPECT_TRUE(e[1].bold);
    EXPECT_TRUE(e[2].bold);
    ASSERT_TRUE(e[2].color.has_value());
    EXPECT_EQ(*e[2].color, Color::red());
    EXPECT_FALSE(e[3].bold);
    EXPECT_TRUE(e[3].color.has_value());
    EXPECT_FALSE(e[4].color.has_value());
    EXPECT_FLOAT_EQ(e[4].size, 20);
    EXPECT_FLOAT_EQ(e[5].size, 20);
    EXPECT_FLOAT_EQ(e[6].size, 20);
}

TEST(RichTextTest, SpritesByIndexAndNameAndNamedColours) {
    std::vector<RichTextElement> e;
    RichText::Parse("<sprite=2><sprite name=\"coin\"><color=yellow>x<sprite=x>", 30, true, e);
    // Two sprites, the x, and the ten characters of the malformed last tag, which stays text.
    ASSERT_EQ(e.size(), 2u + 1u + 10u);
    EXPECT_EQ(e[0].spriteIndex, 2);
    EXPECT_EQ(e[1].spriteName, "coin");
    EXPECT_EQ(*e[2].color, Color(1, 1, 0, 1));
    EXPECT_FALSE(e[3].isSprite());  // "<sprite=x>" is not a sprite tag
    std::vector<RichTextElement> plain;
    RichText::Parse("<b>x</b>", 30, false, plain);
    EXPECT_EQ(plain.size(), 8u);
}

TEST(RichTextTest, InvalidUtf8ReadsAsReplacementCharacters) {
    // C3 A9 is a valid pair, FF can never occur in UTF-8, and the cut-off E2 82 gives one
    // replacement for each of its two bytes. The literal is split after FF because b is a hex
    // digit and would otherwise become part of the escape.
    EXPECT_EQ(RichText::Decode("a\xC3\xA9\xFF"
                               "b\xE2\x82"),
              U"a\u00E9\uFFFDb\uFFFD\uFFFD");
}

TEST(TextGeneratorTest, WidthGrowsWithTheStringAndWithSize) {
    const auto font = Font::Default();
    TextGenerator gen;
    const float one = Width(gen, *font, "Cash");
    EXPECT_GT(Width(gen, *font, "Cash 100"), one);
    // 72 is twice the helper's default size of 36, and 50% is half of it. Bold widens the text,
    // while colour must not change its width.
    EXPECT_NEAR(Width(gen, *font, "<size=72>Cash</size>"), one * 2, 0.01f);
    EXPECT_NEAR(Width(gen, *font, "<size=50%>Cash</size>"), one / 2, 0.01f);
    EXPECT_GT(Width(gen, *font, "<b>Cash</b>"), one);
    EXPECT_FLOAT_EQ(Width(gen, *font, "<color=red>Cash</color>"), one);
}

TEST(TextGeneratorTest, WrapsAtSpacesAndBreaksLongWords) {
    const auto font = Font::Default();
    TextGenerator gen;
    std::vector<RichTextElement> e;
    RichText::Parse("aaa bbb ccc", 20, true, e);
    TextInfo info;
    TextSettings s;
    // One unit wider than the first two words, so rounding cannot push the second one out, yet the
    // third does not fit. The space at index 7 stays with the first line, so the second starts at
    // 8.
    s.rect = Rect(0, -100, Width(gen, *font, "aaa bbb", 20) + 1, 100);
    gen.Generate(e, *font, s, nullptr, info);
    ASSERT_EQ(info.lineCount, 2);
    EXPECT_EQ(info.lineInfo[0].firstCharacterIndex, 0);
    EXPECT_EQ(info.lineInfo[1].firstCharacterIndex, 8);
    EXPECT_NEAR(info.lineInfo[1].width, Width(gen, *font, "ccc", 20), 0.01f);

    // The element list and the result are used again, so parsing and generating must replace what
    // they held. With no spaces the word is broken inside: about four letters fit a line, so ten
    // need three.
    RichText::Parse("abcdefghij", 20, true, e);
    s.rect = Rect(0, -100, Width(gen, *font, "abcd", 20) + 0.5f, 100);
    gen.Generate(e, *font, s, nullptr, info);
    EXPECT_EQ(info.lineCount, 3);
}
