#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/http/HttpClient.h"
#include "services/Core/ScriptableSetting.h"

namespace Kestrun::Tracking {

// One region lookup: the address asked and the limits it runs under.
struct RegionRequest {
    std::string url;                       // the endpoint's "/json" document
    platform::HttpRequestOptions options;  // timeout and response-size cap
};

// Where and how the region gate asks for the player's country (resource "CheckLocationSetting").
class CheckLocationSetting : public Morvik::ScriptableSetting<CheckLocationSetting> {
public:
    static constexpr std::string_view kDefaultEndpoint = "https://ipinfo.io";
    static constexpr const char* kEndpointVariable = "RACER_REGION_ENDPOINT";
    static constexpr float kDefaultTimeoutSeconds = 10.0f;
    static constexpr int32_t kDefaultMaxResponseBytes = 16 * 1024;

    // The request in force: the asset's values when the resources hold it, else the defaults; a set
    // environment variable overrides the endpoint. An endpoint that is not https (plain http is let
    // through to this machine only) or that carries a user name or password is refused with a warning
    // for the default; the timeout can only be shortened and a size cap that is not positive falls back
    // to the default, so every request is bounded.
    static RegionRequest Request();

    std::string endpoint = std::string(kDefaultEndpoint);  // service address, without "/json"
    float requestTimeoutSeconds = kDefaultTimeoutSeconds;  // whole request, at most the default
    int32_t maxResponseBytes = kDefaultMaxResponseBytes;   // a longer answer is a failed attempt
};

}  // namespace Kestrun::Tracking
