/*
 * IsSafeWebUrl is run over addresses it must accept and addresses it must refuse. Upper case
 * schemes, ports, queries and fragments pass; a user name before the host, spaces, line breaks,
 * non-ASCII hosts and six-digit ports do not.
 */
#include <gtest/gtest.h>

#include "platform/web/IWebPageOpener.h"

using namespace platform;

TEST(WebUrl, OnlyPlainHttpsAddressesAreOpened) {
    for (const char* good : {"https://example.com", "https://play.google.com/store/apps/details?id=a.b&hl=en",
                             "HTTPS://Example.com:8443/x#top", "https://a-b.example.org/%20x"}) {
        EXPECT_TRUE(IsSafeWebUrl(good)) << good;
    }
    for (const char* bad : {"", "https://", "http://example.com", "file:///etc/passwd", "javascript:alert(1)",
                            "https://user@evil.com", "https://good.com@evil.com/", "https://exa mple.com",
                            "https://example.com/\n", "https://-rf/", "https://example.com:abc/",
                            "https://ex\xC3\xA4mple.com", "--help", "https://example.com:123456/"}) {
        EXPECT_FALSE(IsSafeWebUrl(bad)) << bad;
    }
    // 20 characters up to the slash and 2100 after it: the length of 2120 alone decides.
    EXPECT_FALSE(IsSafeWebUrl("https://example.com/" + std::string(2100, 'a')));
}
