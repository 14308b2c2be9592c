#include "services/PerformanceTracker/CheckLocationSetting.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "engine/log/Debug.h"
#include "platform/http/HttpUrl.h"

namespace Kestrun::Tracking {
namespace {

// Why an endpoint is refused, or null: https anywhere, plain http only to this machine, and never a user
// part, which would move the request to the host after it.
const char* Refusal(std::string_view endpoint) {
    const std::optional<platform::HttpUrl> url = platform::ParseHttpUrl(endpoint);
    if (url && url->hasUserInfo) return "Region endpoint refused: it must not carry a user name or password";
    if (!url || !(url->https || url->loopback)) return "Region endpoint refused: it must use https";
    return nullptr;
}

}  // namespace

RegionRequest CheckLocationSetting::Request() {
    std::string endpoint(kDefaultEndpoint);
    float timeoutSeconds = kDefaultTimeoutSeconds;
    int32_t maxBytes = kDefaultMaxResponseBytes;
    if (IsExist()) {
        if (const CheckLocationSetting* setting = Instance()) {
            endpoint = setting->endpoint;
            // Shorter than the default only, never unbounded.
            if (setting->requestTimeoutSeconds > 0.0f && setting->requestTimeoutSeconds < timeoutSeconds)
                timeoutSeconds = setting->requestTimeoutSeconds;
            if (setting->maxResponseBytes > 0) maxBytes = setting->maxResponseBytes;
        }
    }
    if (const char* variable = std::getenv(kEndpointVariable); variable && *variable) endpoint = variable;
    while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
    if (const char* refusal = Refusal(endpoint)) {
        engine::Debug::LogWarning(refusal);
        endpoint = std::string(kDefaultEndpoint);
    }

    RegionRequest request;
    request.url = endpoint + "/json";
    request.options.timeout =
        std::chrono::milliseconds(static_cast<int64_t>(static_cast<double>(timeoutSeconds) * 1000.0));
    request.options.maxBodyBytes = static_cast<size_t>(maxBytes);
    return request;
}

}  // namespace Kestrun::Tracking
