#include "HttpPageSource.h"

#include <cctype>

#include <fmt/format.h>

#include "platform/http/HttpUrl.h"

namespace sheetimport {
namespace {

constexpr size_t kMaxPageBytes = 16u << 20;  // a larger page is refused

std::string UrlEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded.push_back(c);
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

}  // namespace

std::optional<std::string> HttpPageSource::ServiceOrigin(std::string_view host, std::string& error) {
    std::string origin(host);
    if (origin.find("://") == std::string::npos) origin = "https://" + origin;
    while (!origin.empty() && origin.back() == '/') origin.pop_back();
    const std::optional<platform::HttpUrl> url = platform::ParseHttpUrl(origin);
    if (!url || url->hasUserInfo ||
        origin.find_first_of("/?#", origin.find("://") + 3) != std::string::npos) {
        error = "The host '" + std::string(host) + "' is no service address";
        return std::nullopt;
    }
    if (!url->https && !url->loopback) {
        error = "The host '" + std::string(host) + "' must be an https address";
        return std::nullopt;
    }
    return origin;
}

std::string HttpPageSource::PageAddress(std::string_view origin, std::string_view documentID,
                                        const SheetIDAttribute& sheet) {
    return std::string(origin) + fmt::format(fmt::runtime(sheet.useGVIZ ? URLFormatGVIZ : URLFormat),
                                             UrlEncoded(documentID), UrlEncoded(sheet.id));
}

void HttpPageSource::Download(const SheetIDAttribute& sheet, std::function<void(PageText)> onDone) {
    platform::HttpRequestOptions options;
    options.maxBodyBytes = kMaxPageBytes;
    m_Client.Get(PageAddress(m_Origin, m_DocumentID, sheet), options,
                 [sheet, onDone = std::move(onDone)](const platform::HttpResponse& response) {
                     if (response.result == platform::HttpResult::Success) {
                         onDone({true, response.body, {}});
                     } else {
                         onDone({false, {}, "Downloading page '" + sheet.id + "' failed: " + response.error});
                     }
                 });
}

}  // namespace sheetimport
