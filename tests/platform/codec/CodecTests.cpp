/*
 * Checks Base64 and raw DEFLATE in both directions, then with input that must be refused. Failure
 * shows as an empty optional, not as partial output.
 */
#include <gtest/gtest.h>

#include "platform/codec/Base64.h"
#include "platform/codec/Deflate.h"

using namespace platform;

TEST(Base64, EncodesAndDecodesTheStandardAlphabet) {
    // One, two and three input bytes cover both paddings and none. The last text is given its
    // length of 4, since its zero byte would otherwise end it.
    const struct {
        std::string plain;
        const char* encoded;
    } cases[] = {{"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
                 {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\x00?", 4), "//4APw=="}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(c.plain), c.encoded);
        EXPECT_EQ(Base64::Decode(c.encoded), c.plain);
    }
    // Line breaks inside the text are skipped.
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy"), "foobar");
    // Wrong lengths, a character outside the alphabet, too much padding, and padding before the
    // end.
    for (const char* bad : {"Zm9", "Zm9v!A==", "Zg=", "Z===", "Zm=v"})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(Deflate, RoundTripsAndReadsRawStreamsFromOtherWriters) {
    std::string bytes;
    for (int i = 0; i < 5000; ++i) bytes += static_cast<char>(i * 7 % 256);
    const std::string compressed = Deflate::Compress(bytes);
    EXPECT_EQ(Deflate::Decompress(compressed), bytes);
    EXPECT_EQ(Deflate::Decompress(Deflate::Compress("")), "");
    // Written by another raw-DEFLATE writer (no zlib header), then Base64, as a compressed save.
    const auto foreign = Base64::Decode("q+ZSUFDySS1LzVGyUjA00gFxg1Jz88tSHVOKgUIlRaWpXLUA");
    ASSERT_TRUE(foreign);
    EXPECT_EQ(Deflate::Decompress(*foreign), "{\n  \"Level\": 12,\n  \"RemoveAds\": true\n}");
}

TEST(Deflate, RefusesDamagedTruncatedAndOversizedStreams) {
    const std::string compressed = Deflate::Compress(std::string(100000, 'a'));
    EXPECT_FALSE(Deflate::Decompress(compressed.substr(0, compressed.size() / 2)));
    EXPECT_FALSE(Deflate::Decompress("not deflate at all"));
    // The limit applies to the unpacked size and is inclusive: 100,000 bytes fail at 1,000 and
    // pass at exactly 100,000.
    EXPECT_FALSE(Deflate::Decompress(compressed, 1000));
    EXPECT_TRUE(Deflate::Decompress(compressed, 100000));
}
