#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace platform {

// What the mediation network tells about one advert.
struct MaxAdInfo {
    std::string adUnitIdentifier;  // the ad-unit id the advert belongs to
    std::string format;            // "INTER", "REWARDED" or "BANNER"
    std::string networkName;       // the demand source that served it, e.g. "AppLovin"
    std::string networkPlacement;  // the demand source's own placement id
    std::string placement;         // the placement passed at show time (empty: none)
    double revenue = 0;            // what the impression paid, USD
};

// Why a load or a display failed.
struct MaxErrorInfo {
    int32_t code = 0;
    std::string message;
    std::string mediatedNetworkErrorMessage;  // the demand source's own message
};

// The reward a rewarded advert grants.
struct MaxReward {
    std::string label;
    int32_t amount = 0;
};

enum class MaxBannerPosition { TopCenter, BottomCenter };

// The callbacks of one full-screen format; each starts with the ad-unit id.
struct MaxFullscreenEvents {
    engine::Event<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
    engine::Event<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
    engine::Event<const std::string&, const MaxAdInfo&> OnAdDisplayedEvent;
    engine::Event<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> OnAdDisplayFailedEvent;
    engine::Event<const std::string&, const MaxAdInfo&> OnAdHiddenEvent;
    engine::Event<const std::string&, const MaxAdInfo&> OnAdClickedEvent;
    engine::Event<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
};

struct MaxRewardedEvents : MaxFullscreenEvents {
    engine::Event<const std::string&, const MaxReward&, const MaxAdInfo&> OnAdReceivedRewardEvent;
};

struct MaxBannerEvents {
    engine::Event<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
    engine::Event<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
    engine::Event<const std::string&, const MaxAdInfo&> OnAdClickedEvent;
    engine::Event<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
    engine::Event<const std::string&, const MaxAdInfo&> OnAdExpandedEvent;
    engine::Event<const std::string&, const MaxAdInfo&> OnAdCollapsedEvent;
};

}  // namespace platform
