/*
 * Parses size tags and compares the resulting characters and their sizes. The tests cover accepted
 * spellings, nesting and closing, and spellings that must be refused and so come out as ordinary
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/RichText.h"

using namespace engine;

namespace {

// The characters of the parsed text, sprites as U+FFFC.
std::u32string Characters(const std::vector<RichTextElement>& elements) {
    std::u32string chars;
    for (const RichTextElement& e : elements) chars.push_back(e.character);
    return chars;
}

}  // namespace

TEST(RichTextSizeTagTest, APointSizeIsInCanvasUnitsLikeAPlainNumber) {
    struct Case {
        const char* tag;
        float size;
    };
    for (const Case& c :
         {Case{"<size=70pt>", 70.0f}, Case{"<size=70PT>", 70.0f}, Case{"<size=12.5pt>", 12.5f},
          Case{"<size=70>", 70.0f}, Case{"<size=\"70pt\">", 70.0f}}) {
        std::vector<RichTextElement> e;
        RichText::Parse(std::string("3") + c.tag + "/8", 100.0f, true, e);
        // The tag itself must leave no characters behind. This is an assertion because the three
        // elements are indexed next.
        ASSERT_EQ(Characters(e), U"3/8") << c.tag;
        EXPECT_FLOAT_EQ(e[0].size, 100.0f) << c.tag;
        EXPECT_FLOAT_EQ(e[1].size, c.size) << c.tag;
        EXPECT_FLOAT_EQ(e[2].size, c.size) << c.tag;
    }
}

TEST(RichTextSizeTagTest, APointSizeClosesAndNestsLikeTheOtherForms) {
    std::vector<RichTextElement> e;
    // The inner 50% gives 20, half of the base 40 and not of the enclosing 70. The first closing
    // tag brings back 70, the second 40.
    RichText::Parse("a<size=70pt>b<size=50%>c</size>d</size>e", 40.0f, true, e);
    ASSERT_EQ(Characters(e), U"abcde");
    EXPECT_FLOAT_EQ(e[1].size, 70.0f);
    EXPECT_FLOAT_EQ(e[2].size, 20.0f) << "a percentage stays of the text's own size";
    EXPECT_FLOAT_EQ(e[3].size, 70.0f);
    EXPECT_FLOAT_EQ(e[4].size, 40.0f);
}

TEST(RichTextSizeTagTest, MalformedPointSizesStayText) {
    for (const char* tag :
         {"<size=pt>", "<size=-5pt>", "<size=70 pt>", "<size=70px>", "<size=70ptx>", "<size=7p0t>"}) {
        std::vector<RichTextElement> e;
        RichText::Parse(tag, 40.0f, true, e);
        // Decoding the raw tag gives its characters unparsed, so equality means that none was
        // swallowed.
        EXPECT_EQ(Characters(e), RichText::Decode(tag)) << tag;
    }
}
