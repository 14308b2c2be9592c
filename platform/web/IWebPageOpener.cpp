/*
 * Checks an address in one pass from the outside in: length, scheme, character set, then host and
 * port cut out of the authority part.
 */
#include "platform/web/IWebPageOpener.h"

#include <cctype>

namespace platform {

bool IsSafeWebUrl(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    constexpr size_t kMaxLength = 2048;
    if (url.size() > kMaxLength || url.size() <= kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    }
    for (char c : url) {
        // Where char is signed, bytes from 0x80 up are negative and fail the first comparison;
        // where it is unsigned they fail the second.
        if (c <= 0x20 || c >= 0x7f) return false;
    }
    const std::string_view rest = url.substr(kScheme.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    for (char c : host) {
        // An '@' is refused here, or by the port's digit test when a colon comes before it, which
        // rules out a user part.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    }
    if (colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        }
    }
    return true;
}

}  // namespace platform
