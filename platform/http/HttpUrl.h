#pragma once

#include <optional>
#include <string_view>

namespace platform {

// What decides where an http or https address sends a request, as the request's own URL parser reads it.
struct HttpUrl {
    bool https = false;        // else plain http
    bool hasUserInfo = false;  // a user name or password before the host, even an empty one
    bool loopback = false;     // the host is this machine: "localhost", 127.0.0.0/8 or ::1
};

// Reads an absolute http or https address; nothing for any other scheme or a malformed address.
std::optional<HttpUrl> ParseHttpUrl(std::string_view url);

}  // namespace platform
