#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/http/HttpUrl.h"

using platform::HttpUrl;
using platform::ParseHttpUrl;

TEST(HttpUrl, ReadsTheSchemeTheUserPartAndWhetherTheHostIsThisMachine) {
    const struct {
        const char* url;
        bool https, hasUserInfo, loopback;
    } cases[] = {
        {"https://geo.example/json", true, false, false},
        {"HTTP://LOCALHOST:8080", false, false, true},
        {"http://127.0.0.1", false, false, true},
        {"http://127.255.0.9:1/x", false, false, true},
        {"http://127.1", false, false, true},       // the parser's own spelling of 127.0.0.1
        {"http://0x7f.0.0.1", false, false, true},  // as is hexadecimal
        {"http://2130706433", false, false, true},  // and a single number
        {"http://[::1]:8080", false, false, true},
        {"http://128.0.0.1", false, false, false},
        {"http://[::2]", false, false, false},
        {"http://[::ffff:127.0.0.1]", false, false, false},
        {"http://localhost.", false, false, false},
        {"http://localhost.geo.example", false, false, false},
        {"http://127.0.0.1.geo.example", false, false, false},
        // The host is what follows the user part.
        {"http://localhost:@127.0.0.2:18765", false, true, true},
        {"http://127.0.0.1:8080@geo.example", false, true, false},
        {"http://127.0.0.1\\@geo.example", false, true, false},
        {"https://@geo.example", true, true, false},
        {"https://:secret@geo.example", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const std::optional<HttpUrl> url = ParseHttpUrl(c.url);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->https, c.https);
        EXPECT_EQ(url->hasUserInfo, c.hasUserInfo);
        EXPECT_EQ(url->loopback, c.loopback);
    }
}

TEST(HttpUrl, RefusesOtherSchemesAndMalformedAddresses) {
    for (const char* url : {"", "geo.example", "ftp://geo.example", "file:///etc/passwd", "https://",
                            "https:", "http://127.0.0.1 /json", "http://127.0.0.1:99999", "http://[::1",
                            "javascript:alert(1)"}) {
        EXPECT_FALSE(ParseHttpUrl(url)) << url;
    }
    EXPECT_FALSE(ParseHttpUrl(std::string("http://127.0.0.1\0@geo.example", 29)));
}
