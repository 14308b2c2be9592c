#include "services/PerformanceTracker/CheckLocationSetting.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "engine/log/Debug.h"

namespace Kestrun::Tracking {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// https anywhere; plain http only to a loopback host (local servers and tests).
bool IsAllowedEndpoint(std::string_view endpoint) {
    if (StartsWith(endpoint, "https://")) return endpoint.size() > 8;
    for (std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (!StartsWith(endpoint, host)) continue;
        const std::string_view rest = endpoint.substr(host.size());
        if (rest.empty() || rest.front() == ':' || rest.front() == '/') return true;
    }
    return false;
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
    if (!IsAllowedEndpoint(endpoint)) {
        engine::Debug::LogWarning("Region endpoint refused: it must use https");
        endpoint = std::string(kDefaultEndpoint);
    }
    while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();

    RegionRequest request;
    request.url = endpoint + "/json";
    request.options.timeout =
        std::chrono::milliseconds(static_cast<int64_t>(static_cast<double>(timeoutSeconds) * 1000.0));
    request.options.maxBodyBytes = static_cast<size_t>(maxBytes);
    return request;
}

}  // namespace Kestrun::Tracking
