#include "platform/http/HttpUrl.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <strings.h>

#include <memory>
#include <string>

namespace platform {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct PartDeleter {
    void operator()(char* part) const { curl_free(part); }
};
using Part = std::unique_ptr<char, PartDeleter>;

// The part, or null when the address has none.
Part GetPart(CURLU* url, CURLUPart which) {
    char* part = nullptr;
    if (curl_url_get(url, which, &part, 0) != CURLUE_OK) return nullptr;
    return Part(part);
}

// The parser gives IPv4 hosts in dotted form ("127.1" and "0x7f.0.0.1" become "127.0.0.1") and IPv6
// hosts in brackets.
bool IsLoopbackHost(std::string host) {
    if (strcasecmp(host.c_str(), "localhost") == 0) return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    if (host.size() < 2 || host.front() != '[' || host.back() != ']') return false;
    host = host.substr(1, host.size() - 2);
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

}  // namespace

std::optional<HttpUrl> ParseHttpUrl(std::string_view text) {
    // The parser reads a C string: an embedded NUL would cut off what follows it.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    const std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const Part scheme = GetPart(url.get(), CURLUPART_SCHEME);
    const Part host = GetPart(url.get(), CURLUPART_HOST);
    if (!scheme || !host) return std::nullopt;
    HttpUrl parsed;
    parsed.https = std::string_view(scheme.get()) == "https";
    if (!parsed.https && std::string_view(scheme.get()) != "http") return std::nullopt;
    parsed.hasUserInfo = GetPart(url.get(), CURLUPART_USER) || GetPart(url.get(), CURLUPART_PASSWORD);
    parsed.loopback = IsLoopbackHost(host.get());
    return parsed;
}

}  // namespace platform
