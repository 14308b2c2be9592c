#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionConfig {
    std::string appToken;  // never logged
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    AttributionLogLevel logLevel = AttributionLogLevel::Error;
};

// One advert's paid revenue.
struct AdRevenueRecord {
    std::string source;  // mediation source, e.g. "applovin_max_sdk"
    double revenue = 0;
    std::string currency = "USD";
    std::string network;
    std::string adUnit;
    std::string placement;
};

// Where the install came from; an organic install has an empty campaign.
struct AttributionRecord {
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string trackerName;
};

// The attribution client. Callbacks run on the main thread.
class IAttributionClient {
public:
    virtual ~IAttributionClient() = default;
    // Starts the client; a second start is ignored with a warning.
    virtual void Start(const AttributionConfig& config) = 0;
    virtual bool IsStarted() const = 0;
    virtual void TrackEvent(std::string_view eventToken) = 0;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
    // The attribution, or none when it is not known (not started, or it failed).
    virtual void GetAttribution(std::function<void(std::optional<AttributionRecord>)> onDone) = 0;
};

}  // namespace platform
